/*
 * Keeps one constant table whose row type joins a control's layout fields to its handler pointers
 * and handler name. ControlTable hands out that table by reference, and HandlerNames walks it to
 * collect names. KindOf works apart from the table and translates the kind of whichever row it is
 * given.
 */
#include "ui/ControlTable.h"

#include "ui/mein.h"

namespace ui {

namespace {

// What each event of a layout row binds to.
#define MEIN_BIND_None(name) \
    nullptr, nullptr, {}
// The pointer and the text come from the same token, so renaming a control changes both together.
#define MEIN_BIND_Action(name) &mein::name##_Action, nullptr, #name "_Action"
#define MEIN_BIND_KeyDown(name) nullptr, &mein::name##_KeyDown, #name "_KeyDown"
#define MEIN_ROW(kind_, name_, event_, ...)                                \
    ControlRow{{.name = #name_, .kind = layout::Kind::kind_, __VA_ARGS__}, \
               MEIN_BIND_##event_(name_)},

using namespace layout;

const std::array<ControlRow, kControlCount> kControls = {VELMORAN_MAIN_WINDOW(MEIN_ROW)};

}  // namespace

const std::array<ControlRow, kControlCount>& ControlTable() {
    return kControls;
}

platform::ControlKind KindOf(const layout::Control& row) {
    using platform::ControlKind;
    switch (row.kind) {
        case layout::Kind::ImageWell:
            return ControlKind::ImageWell;
        case layout::Kind::TextField:
            return ControlKind::TextField;
        case layout::Kind::Label:
            return ControlKind::Label;
        case layout::Kind::TextArea:
            return ControlKind::TextArea;
        case layout::Kind::PushButton:
            return ControlKind::PushButton;
        case layout::Kind::Separator:
            return ControlKind::Separator;
        case layout::Kind::TabPanel:
            return ControlKind::TabPanel;
    }
    return ControlKind::Label;
}

std::vector<std::string> HandlerNames() {
    std::vector<std::string> names;
    for (const ControlRow& row : kControls) {
        // Rows without a handler are skipped. The names are copied in table order and duplicates
        // are kept.
        if (!row.handler.empty()) {
            names.emplace_back(row.handler);
        }
    }
    return names;
}

}  // namespace ui
