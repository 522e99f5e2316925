#include "ui/mein.h"

#include "game/Actions.h"
#include "platform/Events.h"
#include "platform/Fields.h"
#include "platform/Properties.h"
#include "ui/MenuBar1.h"
#include "ui/Portraits.h"
#include "ui/PropertySets.h"

namespace ui {

mein::mein() : platform::Window(std::string(kClassName)) {}

void mein::Layout() {
    AttachMenuBar(MenuBar1());
    platform::ApplyPropertySet(*this, WindowPropertySet());
}

void mein::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    for (const ControlRow& row : ControlTable()) {
        if (row.describes) {
            platform::SetBuddy(control<platform::Label>(row.name), *FindControl(*row.describes));
        }
    }
}

void mein::_CreateControls0() {
    for (int i = 0; i < kFirstHalf; ++i) {
        createControl(ControlTable()[i]);
    }
}

void mein::_CreateControls1() {
    for (int i = kFirstHalf; i < kControlCount; ++i) {
        createControl(ControlTable()[i]);
    }
}

void mein::createControl(const ControlRow& row) {
    using layout::Kind;
    NewControl(KindOf(row), std::string(row.name));
    QWidget* control = FindControl(row.name);
    if (control == nullptr) {
        throw platform::NilObjectException(std::string(row.name));
    }
    if (row.kind == Kind::ImageWell) {
        platform::ShowPicture(this->control<platform::ImageWell>(row.name),
                              row.portrait ? Portrait(*row.portrait) : nullptr);
    } else if (row.kind != Kind::Separator) {
        if (row.textSize) {
            platform::SetTextSize(this->control<platform::TextArea>(row.name), *row.textSize);
        }
        platform::SetTextUnit(*control, 0);
    }
    platform::ApplyPropertySet(*control, ControlPropertySet(row));
    connectEvents(*control, row);
}

void mein::connectEvents(QWidget& control, const ControlRow& row) {
    if (row.action != nullptr) {
        platform::ConnectEvent(
            dynamic_cast<platform::PushButton&>(control),
            [this, action = row.action](platform::PushButton& button) { (this->*action)(button); });
    }
    if (row.keyDown != nullptr) {
        platform::ConnectEvent(
            dynamic_cast<platform::TextField&>(control),
            [this, keyDown = row.keyDown](platform::TextField& field, const std::string& key) {
                return (this->*keyDown)(field, key);
            });
    }
}

// Every button hands its press to the minion the cast gives it.
#define MEIN_DEFINE_None(name)
#define MEIN_DEFINE_KeyDown(name)
#define MEIN_DEFINE_Action(name)                      \
    void mein::name##_Action(platform::PushButton&) { \
        game::PressButton(*this, #name);              \
    }
#define MEIN_DEFINE(kind, name, event, ...)    \
    platform::kind& mein::name() {             \
        return control<platform::kind>(#name); \
    }                                          \
    MEIN_DEFINE_##event(name)
VELMORAN_MAIN_WINDOW(MEIN_DEFINE)
#undef MEIN_DEFINE
#undef MEIN_DEFINE_Action
#undef MEIN_DEFINE_KeyDown
#undef MEIN_DEFINE_None

// Writing the field's own text back changes nothing, so typing goes on undisturbed.
bool mein::TextField1_KeyDown(platform::TextField& field, const std::string& /*key*/) {
    platform::SetFieldText(ui::mein().TextField1(), platform::GetFieldText(field));
    return false;
}

platform::MenuItem& mein::menuItem(std::string_view name) {
    if (!menuBarModel()) {
        throw platform::NilObjectException("MenuBar");
    }
    platform::MenuItem* item = menuBarModel()->findItem(name);
    if (item == nullptr) {
        throw platform::NilObjectException(std::string(name));
    }
    return *item;
}

platform::MenuItem& mein::EditMenu() {
    return menuItem("EditMenu");
}
platform::MenuItem& mein::EditSelectAll() {
    return menuItem("EditSelectAll");
}
platform::MenuItem& mein::UntitledMenu0() {
    return menuItem("UntitledMenu0");
}
platform::MenuItem& mein::EditClear() {
    return menuItem("EditClear");
}
platform::MenuItem& mein::EditPaste() {
    return menuItem("EditPaste");
}
platform::MenuItem& mein::EditCopy() {
    return menuItem("EditCopy");
}
platform::MenuItem& mein::EditCut() {
    return menuItem("EditCut");
}
platform::MenuItem& mein::UntitledMenu1() {
    return menuItem("UntitledMenu1");
}
platform::MenuItem& mein::EditUndo() {
    return menuItem("EditUndo");
}
platform::MenuItem& mein::FileMenu() {
    return menuItem("FileMenu");
}

platform::QuitMenuItem& mein::FileQuit() {
    if (auto* quit = dynamic_cast<platform::QuitMenuItem*>(&menuItem("FileQuit"))) {
        return *quit;
    }
    throw platform::NilObjectException("FileQuit");
}

MeinWindow& mein() {
    if (auto* live = dynamic_cast<MeinWindow*>(platform::FindLiveWindow(MeinWindow::kClassName))) {
        return *live;
    }
    return dynamic_cast<MeinWindow&>(platform::ConstructWindow(std::make_unique<MeinWindow>()));
}

}  // namespace ui
