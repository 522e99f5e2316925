#pragma once

// The contract of a toolkit: every function that a toolkit's folder (platform/qt, platform/web)
// defines for the rest of the game, and nothing else. A toolkit defines each of them, in the
// file of its folder named in the heading above it; the shared framework calls them, and the
// layers above call only those under "Called by the layers above". Besides these, a toolkit
// defines in Controls.cpp its seven control kinds (Controls.h names them), in Window.cpp
// Window::control for each kind (Window.h), in Picture.cpp its Picture (Picture.h) and in
// FolderItem.cpp FolderItem::openAsPicture (FolderItem.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Events.h"
#include "platform/FolderItem.h"
#include "platform/Messages.h"
#include "platform/PropertySet.h"

namespace platform {

struct ApplicationIdentity;
class Control;
class ImageWell;
class MenuBar;
class TextArea;
class Window;

// Window.cpp: the window and how its controls are made, placed and given their properties.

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

// Identity.cpp: gives the toolkit and the window system the application's names and icon.
void ApplyIdentity(const ApplicationIdentity& identity);

// Messages.cpp: a modal box with the text; returns once the player has dismissed it.
void ShowMessageBox(const std::string& text, MessageKind kind);

// RunTime.cpp: the toolkit's run time. Start returns false, after saying why, when it cannot
// start; Stop tears down what Start made.
bool StartToolkit(int& argc, char** argv);
void StopToolkit();
// Runs the toolkit's event loop until EndToolkitLoop; returns the code it was ended with. In a
// browser the page runs the events: this leaves start-up with the module kept running, and the
// game's end reaches the page from EndToolkitLoop. Built natively, the page returns at once.
int RunToolkitLoop();
// Ends the loop with the code. Called once the player's input that asked to quit is over
// (EnterGame), or at once for a quit asked from anywhere else; it may come twice.
void EndToolkitLoop(int code);

// Events.cpp: calls the handler with each key that goes down in the field, with the key's text; the
// key goes no further when it returns true. The shared ConnectEvent hands over a handler that
// enters the game by itself (EnterGame), so the toolkit only calls it.
void ListenForKeys(TextField& field, KeyDownHandler handler);
// Calls the handler on each press of the button: by the mouse, the keyboard or assistive
// technology. Entered as ListenForKeys's.
void ListenForPresses(PushButton& button, ActionHandler handler);

// Fields.cpp: the text the field holds, exactly as it was set or edited, a lone carriage return
// included.
std::string FieldText(const TextField& field);
// Puts the text in the field, for FieldText to give back exactly. Called only with a text the
// field does not hold already.
void ShowFieldText(TextField& field, std::string_view text);
// The field as the window's registry holds it: the shared layer knows the kinds by name only.
const Control& ControlOf(const TextField& field);
// The name screen readers give the control.
std::string SpokenName(const Control& control);

// Controls.cpp: the pages of a tab panel, counted from 0, and the selected one; any other
// control has none. ShowPage turns to a page in range, as the game's own doing (Pages.cpp);
// a page the player turns with the toolkit's own tabs goes through EnterGame, and is turned
// back when the game may not act. PageName is what its tab says.
int PageCount(const Control& panel);
int SelectedPage(const Control& panel);
void ShowPage(Control& panel, int index);
std::string PageName(const Control& panel, int index);

// Accessibility.cpp: has screen readers say the text now, without moving the focus.
void SayNow(const Window& window, const std::string& text);
// An announcement is held. EnterGame says what is held once each input is over; one made
// outside the player's inputs the toolkit says (SayHeldAnnouncements) once its loop is free.
void AnnouncementHeld();

// Called by the layers above.

// CommandLine.cpp: what the command line asks for (CommandLine.h), read before the toolkit
// starts, so that help, version and errors never need a display.
CommandLineOutcome ReadCommandLine(int argc, char** argv, const ProgramInfo& program);
// Prints what the command line produced; returns the exit status when the game must not start.
std::optional<int> HandleCommandLine(int argc, char** argv, const ProgramInfo& program);

// Translation.cpp: speaks the toolkit's own texts (context menus, standard buttons) in the
// given language when its catalogue is installed; returns whether it is.
bool LoadToolkitTranslation(const std::string& language);

// FolderItem.cpp: the folder "Resources" beside the folder of the executable (symbolic links to
// the executable followed), or on Windows inside that folder, or where ResourcesFolderOverride
// points; none when it is not there or the executable cannot be found.
std::optional<FolderItem> ResourcesFolder();
// How many picture files have been read since the process started.
int PictureFileReads();

// Picture.cpp: decodes the picture at once, on this thread, where it would otherwise be
// decoded when first drawn; for a picture that the thread that draws does not hold yet. Null
// is left alone.
void DecodeNow(const PictureRef& picture);

// Window.cpp: what the game sets on a control after the window is built: the picture an image
// well shows, and the text size of an area, in pixels.
void ShowPicture(ImageWell& well, PictureRef picture);
void SetTextSize(TextArea& area, float size);

}  // namespace platform
