/*
 * Builds the File and Edit menus from the layout tables and keeps the finished bar in one shared
 * pointer. A row hangs its item under the bar or under an item the bar can already find, so a
 * parent's row has to come before its children's rows.
 */
#include "ui/MenuBar1.h"

#include <string>

#include "platform/Exceptions.h"
#include "ui/Layout.h"

namespace ui {

namespace {

std::shared_ptr<MenuBar1Type>& instance() {
    static std::shared_ptr<MenuBar1Type> bar;
    return bar;
}

void build(platform::MenuBar& bar, const layout::MenuRow& row) {
    std::shared_ptr<platform::MenuItem> item = row.quits
                                                   ? std::make_shared<platform::QuitMenuItem>()
                                                   : std::make_shared<platform::MenuItem>();
    item->setName(std::string(row.name));
    item->setAutoEnable(true);
    item->setCaption(std::string(row.caption));
    if (row.shortcut) {
        item->setShortcut(std::string(*row.shortcut));
    }
    platform::MenuItem* parent = row.parent ? bar.child(*row.parent) : &bar;
    if (parent == nullptr) {
        // Reached only when the row names a parent, because the bar's own address is not null.
        throw platform::NilObjectException(std::string(*row.parent));
    }
    parent->append(std::move(item));
}

}  // namespace

void MenuBar1Type::Constructor() {
    Untitled0();
    Untitled1();
}

void MenuBar1Type::Untitled0() {
    for (const layout::MenuRow& row : layout::kFileMenu) {
        build(*this, row);
    }
}

void MenuBar1Type::Untitled1() {
    for (const layout::MenuRow& row : layout::kEditMenu) {
        build(*this, row);
    }
}

std::shared_ptr<MenuBar1Type> MenuBar1() {
    if (!instance()) {
        auto bar = std::make_shared<MenuBar1Type>();
        bar->Constructor();
        // Stored after Constructor returns, so a build that throws leaves the holder empty and the
        // next call starts over.
        instance() = std::move(bar);
    }
    return instance();
}

void ReleaseMenuBar1() {
    instance().reset();
}

}  // namespace ui
