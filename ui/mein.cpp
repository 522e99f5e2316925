#include "ui/mein.h"

#include <array>

#include "game/Actions.h"
#include "game/Cast.h"
#include "platform/Events.h"
#include "platform/Fields.h"
#include "platform/Toolkit.h"
#include "ui/MenuBar1.h"
#include "ui/Portraits.h"

namespace ui {

namespace {

// The controls that run a handler of the window, with the handler each runs.
using ActionHandler = void (mein::*)(platform::PushButton&);
struct ActionConnection {
    std::string_view control;
    ActionHandler handler;
};
// Matched by exact name in connectEvent. A button missing from this table gets no handler, so a
// new one needs an entry here besides its method.
constexpr std::array kActionConnections = {
    ActionConnection{"PushButton3", &mein::PushButton3_Action},
    ActionConnection{"PushButton4", &mein::PushButton4_Action},
    ActionConnection{"PushButton5", &mein::PushButton5_Action},
    ActionConnection{"PushButton6", &mein::PushButton6_Action},
    ActionConnection{"PushButton7", &mein::PushButton7_Action},
    ActionConnection{"PushButton8", &mein::PushButton8_Action},
    ActionConnection{"PushButton9", &mein::PushButton9_Action},
    ActionConnection{"PushButton10", &mein::PushButton10_Action},
    ActionConnection{"PushButton11", &mein::PushButton11_Action},
};
constexpr std::string_view kKeyDownControl = "TextField1";

}  // namespace

mein::mein() : platform::Window(std::string(kClassName)) {}

void mein::Layout() {
    // Getters that already hold their picture are passed over, so this saves time only if it runs
    // before the image wells ask for their portraits.
    ReadPortraitsAhead();
    AttachMenuBar(*MenuBar1());
    ApplyPropertySet(layout::kWindow);
}

void mein::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

void mein::_CreateControls0() {
    // Covers rows 0 to 29 without checking the table's size, so the table must hold at least 30
    // rows.
    for (std::size_t row = 0; row < kFirstHalf; ++row) {
        createControl(row);
    }
}

void mein::_CreateControls1() {
    for (std::size_t row = kFirstHalf; row < layout::kControls.size(); ++row) {
        createControl(row);
    }
}

void mein::createControl(std::size_t row) {
    const layout::Control& properties = layout::kControls[row];
    const std::string_view name = properties.name;
    // Comes first because the steps below find the control by its name, which therefore has to be
    // unique in the window.
    NewControl(properties.kind, std::string(name));
    if (properties.kind == platform::ControlKind::ImageWell) {
        // Portrait waits here if the picture is still being read, and rethrows an error met by the
        // reading thread.
        platform::ShowPicture(control<platform::ImageWell>(name),
                              properties.portrait ? Portrait(*properties.portrait) : nullptr);
    } else if (properties.textSize) {
        // The control is fetched as a TextArea, so among the other kinds only that one may carry a
        // text size.
        platform::SetTextSize(control<platform::TextArea>(name), *properties.textSize);
    }
    ApplyPropertySet(*FindControl(name), properties);
    connectEvent(name);
}

void mein::connectEvent(std::string_view name) {
    if (name == kKeyDownControl) {
        platform::ConnectEvent(TextField1(),
                               [this](platform::TextField& field, const std::string& key) {
                                   return TextField1_KeyDown(field, key);
                               });
    }
    for (const ActionConnection& connection : kActionConnections) {
        if (name == connection.control) {
            // The handler pointer is copied into the closure, but the window is held by plain this
            // and must outlive the connection.
            platform::ConnectEvent(control<platform::PushButton>(name),
                                   [this, handler = connection.handler](
                                       platform::PushButton& button) { (this->*handler)(button); });
        }
    }
}

// The identifier itself becomes the lookup key, so it must match the control's name in the table.
#define MEIN_DEFINE(kind, name, ...)           \
    platform::kind& mein::name() {             \
        return control<platform::kind>(#name); \
    }
VELMORAN_MAIN_WINDOW(MEIN_DEFINE)
#undef MEIN_DEFINE

// Writing the field's own text back changes nothing, so typing goes on undisturbed.
bool mein::TextField1_KeyDown(platform::TextField& field, const std::string& /*key*/) {
    // The ui:: is needed: inside the class, plain mein means the class and not the function.
    platform::SetFieldText(ui::mein().TextField1(), platform::GetFieldText(field));
    return false;
}

// Four cast members have a CandyAction and a PersuadeTurn button each, but the numbers do not run
// in pairs: 3 goes with 4, 5 with 8, 6 with 9 and 7 with 10.
void mein::PushButton3_Action(platform::PushButton&) {
    game::CandyAction(*this, game::kKamomiru);
}
void mein::PushButton4_Action(platform::PushButton&) {
    game::PersuadeTurn(*this, game::kKamomiru);
}
void mein::PushButton5_Action(platform::PushButton&) {
    game::CandyAction(*this, game::kSikaku);
}
void mein::PushButton8_Action(platform::PushButton&) {
    game::PersuadeTurn(*this, game::kSikaku);
}
void mein::PushButton6_Action(platform::PushButton&) {
    game::CandyAction(*this, game::kNikkusu);
}
void mein::PushButton9_Action(platform::PushButton&) {
    game::PersuadeTurn(*this, game::kNikkusu);
}
void mein::PushButton7_Action(platform::PushButton&) {
    game::CandyAction(*this, game::kMaru);
}
void mein::PushButton10_Action(platform::PushButton&) {
    game::PersuadeTurn(*this, game::kMaru);
}
void mein::PushButton11_Action(platform::PushButton&) {
    game::DespairBreak(*this, game::kNasyu);
}

platform::MenuItem& mein::menuItem(std::string_view name) {
    if (menuBarModel() == nullptr) {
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
    // menuItem returns the base type; the item is a QuitMenuItem only if its menu row had quits
    // set when the bar was built.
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
