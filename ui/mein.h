#pragma once

#include <string>
#include <string_view>

#include "platform/Menu.h"
#include "platform/Window.h"
#include "ui/ControlTable.h"
#include "ui/meinControls.h"

namespace ui {

// The game's only window: the Demon King's panel, the captor trio's panel and the five
// minion pages. Every game value lives in the text of one of its fields.
class mein : public platform::Window {
public:
    static constexpr std::string_view kClassName = "mein.mein";

    mein();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();

#define MEIN_DECLARE_ACCESSOR(Kind, Name) platform::Kind& Name();
    MEIN_CONTROLS(MEIN_DECLARE_ACCESSOR)
#undef MEIN_DECLARE_ACCESSOR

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
    void createControl(const ControlRow& row);
    void connectEvents(QWidget& control, const ControlRow& row);
    platform::MenuItem& menuItem(std::string_view name);
};

using MeinWindow = mein;

// The one live main window, built first when there is none.
MeinWindow& mein();

}  // namespace ui
