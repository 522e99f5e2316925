#pragma once

// What each toolkit's folder (platform/qt, platform/web) gives the code that all of them
// share. Game code never calls these; it calls the framework's own operations, which do.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Events.h"
#include "platform/Messages.h"
#include "platform/PropertySet.h"

namespace platform {

struct ApplicationIdentity;
class Control;
class MenuBar;
class Window;

// What the player sees of a window, drawn by the toolkit.
class WindowView {
public:
    WindowView() = default;
    virtual ~WindowView() = default;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    virtual Control& createControl(ControlKind kind, const std::string& name) = 0;
    virtual void apply(const WindowProperties& properties) = 0;
    virtual void apply(Control& control, const ControlProperties& properties) = 0;
    // Shows the control only while the panel's page (counted from 1) is the selected one.
    virtual void placeOnPage(Control& panel, int page, Control& control) = 0;
    virtual void showMenuBar(const MenuBar& menuBar) = 0;
    // The controls in the order the keyboard's focus visits them.
    virtual void orderFocus(const std::vector<Control*>& chain) = 0;
    virtual void show() = 0;
    // Whether the player is shown the window.
    virtual bool shown() const = 0;
    // The window is being destroyed by the game: the view must not destroy it again.
    virtual void ownerGone() = 0;
};

std::unique_ptr<WindowView> MakeWindowView(Window& owner);

// Gives the toolkit and the window system the application's names and icon.
void ApplyIdentity(const ApplicationIdentity& identity);

// A modal box with the text; returns once the player has dismissed it.
void ShowMessageBox(const std::string& text, MessageKind kind);

// The toolkit's run time. Start returns false, after saying why, when it cannot start.
bool StartToolkit(int& argc, char** argv);
void StopToolkit();
// Runs the toolkit's event loop until EndToolkitLoop; returns the code it was ended with. In a
// browser the page runs the events: this leaves start-up with the module kept running, and the
// game's end reaches the page from EndToolkitLoop. Built natively, the page returns at once.
int RunToolkitLoop();
// Ends the loop once the running handler has returned.
void EndToolkitLoop(int code);

// Whether the event loop runs now.
bool EventLoopRunning();

// Calls the handler with each key that goes down in the field, with the key's text; the key
// goes no further when it returns true. The shared ConnectEvent hands over a handler that
// enters the game by itself (EnterGame), so the toolkit only calls it.
void ListenForKeys(TextField& field, KeyDownHandler handler);
// Calls the handler on each press of the button: by the mouse, the keyboard or assistive
// technology. Entered as ListenForKeys's.
void ListenForPresses(PushButton& button, ActionHandler handler);

// The text the field holds, exactly as it was set or edited, a lone carriage return included.
std::string FieldText(const TextField& field);
// Puts the text in the field, for FieldText to give back exactly. Called only with a text the
// field does not hold already.
void ShowFieldText(TextField& field, std::string_view text);
// The field as the window's registry holds it: the shared layer knows the kinds by name only.
const Control& ControlOf(const TextField& field);
// The name screen readers give the control.
std::string SpokenName(const Control& control);

// The pages of a tab panel, counted from 0; any other control has none.
int PageCount(const Control& panel);
int SelectedPage(const Control& panel);
void ShowPage(Control& panel, int index);
std::string PageName(const Control& panel, int index);

// Has screen readers say the text now, without moving the focus.
void SayNow(const Window& window, const std::string& text);
// An announcement is held: the toolkit calls SayHeldAnnouncements once the player's action is
// over.
void AnnouncementHeld();

}  // namespace platform
