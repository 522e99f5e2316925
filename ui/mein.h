#pragma once

#include <string>
#include <string_view>

#include "platform/Menu.h"
#include "platform/Window.h"
#include "ui/Layout.h"

namespace ui {

// The game's only window: the Demon King's panel, the captor trio's panel and the five
// minion pages. Every game value lives in the text of one of its fields.
class mein : public platform::Window {
public:
    static constexpr std::string_view kClassName = "mein.mein";

    // _CreateControls0 creates the rows before this one, _CreateControls1 the rest.
    static constexpr std::size_t kFirstHalf = 30;

    mein();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();

    // One accessor per control of the layout.
#define MEIN_DECLARE(kind, name, ...) platform::kind& name();
    VELMORAN_MAIN_WINDOW(MEIN_DECLARE)
#undef MEIN_DECLARE

    // The handlers, connected to their controls as each is created.
    bool TextField1_KeyDown(platform::TextField& field, const std::string& key);
    void PushButton3_Action(platform::PushButton& button);
    void PushButton4_Action(platform::PushButton& button);
    void PushButton5_Action(platform::PushButton& button);
    void PushButton6_Action(platform::PushButton& button);
    void PushButton7_Action(platform::PushButton& button);
    void PushButton8_Action(platform::PushButton& button);
    void PushButton9_Action(platform::PushButton& button);
    void PushButton10_Action(platform::PushButton& button);
    void PushButton11_Action(platform::PushButton& button);

    platform::MenuItem& EditMenu();
    platform::MenuItem& EditSelectAll();
    platform::MenuItem& UntitledMenu0();
    platform::MenuItem& EditClear();
    platform::MenuItem& EditPaste();
    platform::MenuItem& EditCopy();
    platform::MenuItem& EditCut();
    platform::MenuItem& UntitledMenu1();
    platform::MenuItem& EditUndo();
    platform::MenuItem& FileMenu();
    platform::QuitMenuItem& FileQuit();

private:
    void createControl(std::size_t row);
    void connectEvent(std::string_view name);
    platform::MenuItem& menuItem(std::string_view name);
};

using MeinWindow = mein;

// The one live main window, built first when there is none.
MeinWindow& mein();

}  // namespace ui
