#include "platform/web/Menus.h"

#include <string>

#include "platform/EditCommands.h"

namespace platform::web {

namespace {

Element itemElement(const MenuItem& item) {
    if (item.isSeparator()) {
        Element separator("div");
        separator.setAttribute("role", "separator");
        separator.setAttribute("id", item.name());
        return separator;
    }
    Element entry("button");
    entry.setAttribute("type", "button");
    entry.setAttribute("role", "menuitem");
    entry.setAttribute("tabindex", "-1");
    entry.setAttribute("id", item.name());
    Element caption("span");
    caption.setText(item.caption());
    entry.append(caption);
    if (item.shortcut() && !item.shortcut()->empty()) {
        // The command modifier is Ctrl here, as on the desktop outside macOS.
        entry.setAttribute("aria-keyshortcuts", ShortcutText(*item.shortcut(), "Control"));
        Element keys("span");
        keys.setAttribute("class", "shortcut");
        keys.setAttribute("aria-hidden", "true");
        keys.setText(ShortcutText(*item.shortcut(), "Ctrl"));
        entry.append(keys);
        // A field does what such an item does itself when its key is pressed in it, with the
        // browser's own clipboard and undo, which the menu can reach only in part.
        if (EditCommandNamed(item.name())) {
            entry.setAttribute("data-field-key", "");
        }
    }
    return entry;
}

}  // namespace

Element MenuBarElement(const MenuBar& model) {
    Element bar("div");
    bar.setAttribute("role", "menubar");
    bar.setAttribute("class", "menubar");
    bar.setAttribute("aria-keyshortcuts", std::string(kMenuBarKey));
    for (const auto& top : model.children()) {
        Element holder("div");
        holder.setAttribute("class", "menu");
        Element opener("button");
        opener.setAttribute("type", "button");
        opener.setAttribute("role", "menuitem");
        opener.setAttribute("aria-haspopup", "menu");
        opener.setAttribute("aria-expanded", "false");
        opener.setAttribute("tabindex", "-1");
        opener.setAttribute("id", top->name());
        opener.setText(top->caption());
        Element list("div");
        list.setAttribute("role", "menu");
        list.setAttribute("id", top->name() + "-items");
        list.setAttribute("aria-labelledby", top->name());
        list.setHidden(true);
        for (const auto& item : top->children()) {
            list.append(itemElement(*item));
        }
        holder.append(opener);
        holder.append(list);
        bar.append(holder);
    }
    return bar;
}

}  // namespace platform::web
