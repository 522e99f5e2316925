#pragma once

#include <string>
#include <string_view>

#include "platform/Menu.h"
#include "platform/Window.h"
#include "ui/ControlTable.h"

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

    // One accessor per control of the layout, and the handler its event names.
#define MEIN_HANDLER_None(name)
#define MEIN_HANDLER_Action(name) void name##_Action(platform::PushButton& button);
#define MEIN_HANDLER_KeyDown(name) \
    bool name##_KeyDown(platform::TextField& field, const std::string& key);
#define MEIN_DECLARE(kind, name, event, ...) \
    platform::kind& name();                  \
    MEIN_HANDLER_##event(name)
    VELMORAN_MAIN_WINDOW(MEIN_DECLARE)
#undef MEIN_DECLARE
#undef MEIN_HANDLER_KeyDown
#undef MEIN_HANDLER_Action
#undef MEIN_HANDLER_None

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
