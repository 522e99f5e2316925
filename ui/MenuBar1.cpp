#include "ui/MenuBar1.h"

#include <string>

#include "platform/Exceptions.h"

namespace ui {

namespace {

std::shared_ptr<MenuBar1Type>& instance() {
    static std::shared_ptr<MenuBar1Type> bar;
    return bar;
}

struct ItemRow {
    const char* name;
    platform::MenuItemKind kind;
    const char* parent;  // null: the bar itself
    const char* caption;
    const char* shortcut;  // null: not set
};

void build(platform::MenuBar& bar, const ItemRow& row) {
    std::shared_ptr<platform::MenuItem> item = row.kind == platform::MenuItemKind::Quit
                                                   ? std::make_shared<platform::QuitMenuItem>()
                                                   : std::make_shared<platform::MenuItem>();
    item->setName(row.name);
    item->setAutoEnable(true);
    item->setCaption(row.caption);
    if (row.shortcut != nullptr) {
        item->setShortcut(row.shortcut);
    }
    platform::MenuItem* parent = row.parent ? bar.child(row.parent) : &bar;
    if (parent == nullptr) {
        throw platform::NilObjectException(row.parent);
    }
    parent->append(std::move(item));
}

using enum platform::MenuItemKind;

constexpr ItemRow kFileRows[] = {
    {"FileMenu", Plain, nullptr, "ファイル", ""},
    {"FileQuit", Quit, "FileMenu", "終了", "Cmd+Q"},
};

constexpr ItemRow kEditRows[] = {
    {"EditMenu", Plain, nullptr, "編集", ""},
    {"EditUndo", Plain, "EditMenu", "元に戻す", "Cmd+Z"},
    {"UntitledMenu1", Plain, "EditMenu", "-", nullptr},
    {"EditCut", Plain, "EditMenu", "カット", "Cmd+X"},
    {"EditCopy", Plain, "EditMenu", "コピー", "Cmd+C"},
    {"EditPaste", Plain, "EditMenu", "貼り付け", "Cmd+V"},
    {"EditClear", Plain, "EditMenu", "削除", ""},
    {"UntitledMenu0", Plain, "EditMenu", "-", nullptr},
    {"EditSelectAll", Plain, "EditMenu", "すべてを選択", "Cmd+A"},
};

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
