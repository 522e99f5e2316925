#include "ui/MenuBar1.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"

namespace ui {

namespace {

std::shared_ptr<MenuBar1Type>& instance() {
    static std::shared_ptr<MenuBar1Type> bar;
    return bar;
}

struct ItemRow {
    std::string_view name;
    platform::MenuItemKind kind = platform::MenuItemKind::Plain;
    std::optional<std::string_view> parent = {};  // none: the bar itself
    std::string_view caption;
    std::optional<std::string_view> shortcut = {};  // none: not set, which differs from empty
};

void build(platform::MenuBar& bar, const ItemRow& row) {
    std::shared_ptr<platform::MenuItem> item = row.kind == platform::MenuItemKind::Quit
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
        throw platform::NilObjectException(std::string(*row.parent));
    }
    parent->append(std::move(item));
}

using enum platform::MenuItemKind;

// clang-format off
constexpr ItemRow kFileRows[] = {
    {.name = "FileMenu", .caption = "ファイル", .shortcut = ""},
    {.name = "FileQuit", .kind = Quit, .parent = "FileMenu", .caption = "終了", .shortcut = "Cmd+Q"},
};

constexpr ItemRow kEditRows[] = {
    {.name = "EditMenu", .caption = "編集", .shortcut = ""},
    {.name = "EditUndo", .parent = "EditMenu", .caption = "元に戻す", .shortcut = "Cmd+Z"},
    {.name = "UntitledMenu1", .parent = "EditMenu", .caption = "-"},
    {.name = "EditCut", .parent = "EditMenu", .caption = "カット", .shortcut = "Cmd+X"},
    {.name = "EditCopy", .parent = "EditMenu", .caption = "コピー", .shortcut = "Cmd+C"},
    {.name = "EditPaste", .parent = "EditMenu", .caption = "貼り付け", .shortcut = "Cmd+V"},
    {.name = "EditClear", .parent = "EditMenu", .caption = "削除", .shortcut = ""},
    {.name = "UntitledMenu0", .parent = "EditMenu", .caption = "-"},
    {.name = "EditSelectAll", .parent = "EditMenu", .caption = "すべてを選択", .shortcut = "Cmd+A"},
};
// clang-format on

}  // namespace

void MenuBar1Type::Constructor() {
    Untitled0();
    Untitled1();
}

void MenuBar1Type::Untitled0() {
    for (const ItemRow& row : kFileRows) {
        build(*this, row);
    }
}

void MenuBar1Type::Untitled1() {
    for (const ItemRow& row : kEditRows) {
        build(*this, row);
    }
}

std::shared_ptr<MenuBar1Type> MenuBar1() {
    if (!instance()) {
        auto bar = std::make_shared<MenuBar1Type>();
        bar->Constructor();
        instance() = std::move(bar);
    }
    return instance();
}

void ReleaseMenuBar1() {
    instance().reset();
}

}  // namespace ui
