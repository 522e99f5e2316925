#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MenuItemKind { Plain, Quit };

// A node of the menu model: the bar, a menu or an entry. A caption of "-" is a separator.
class MenuItem {
public:
    explicit MenuItem(MenuItemKind kind = MenuItemKind::Plain) : m_kind(kind) {}
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    MenuItemKind kind() const { return m_kind; }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption) { m_caption = std::move(caption); }
    // Empty when set empty, none when never set; "Cmd+Q" means the command modifier and Q.
    const std::optional<std::string>& shortcut() const { return m_shortcut; }
    void setShortcut(std::string shortcut) { m_shortcut = std::move(shortcut); }
    bool autoEnable() const { return m_autoEnable; }
    void setAutoEnable(bool autoEnable) { m_autoEnable = autoEnable; }
    bool isSeparator() const { return m_caption == "-"; }

    void append(std::shared_ptr<MenuItem> child) { m_children.push_back(std::move(child)); }
    const std::vector<std::shared_ptr<MenuItem>>& children() const { return m_children; }
    // A direct child by name, or null.
    MenuItem* child(std::string_view name) const;
    // An item at any depth below this one, or null.
    MenuItem* findItem(std::string_view name) const;

private:
    MenuItemKind m_kind;
    std::string m_name;
    std::string m_caption;
    std::optional<std::string> m_shortcut;
    bool m_autoEnable = false;
    std::vector<std::shared_ptr<MenuItem>> m_children;
};

// Its own action requests quit; no game handler is involved.
class QuitMenuItem : public MenuItem {
public:
    QuitMenuItem() : MenuItem(MenuItemKind::Quit) {}
};

class MenuBar : public MenuItem {};

// The key that puts the keyboard on the menu bar, besides Alt, as GNOME's and KDE's applications
// take it.
inline constexpr std::string_view kMenuBarKey = "F10";

// A shortcut as the player reads it: "Cmd+Q" with the command modifier named as given ("Ctrl",
// or "Control" for a screen reader), which it is everywhere but on macOS.
std::string ShortcutText(std::string_view shortcut, std::string_view commandModifier);

}  // namespace platform
