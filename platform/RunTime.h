#pragma once

#include <exception>
#include <functional>

namespace platform {

// Starts the toolkit: on the desktop its application object is created, or one that exists
// already (tests) adopted. Returns false, after one line on stderr, when there is no display
// to open a window on.
bool StartRunTime(int& argc, char** argv);

// Tears the run time down and returns the process exit status: the event loop's result, or
// a failure status when an exception stopped the program outside the event loop.
int StopRunTime();

// Kept because the design names this step; it only calls the start-up.
void InitialiseFramework(void (*startup)());

// Runs until a quit request or until the last window closes; returns the quit code. In a
// browser the page runs the events: start-up ends here, with the game left running.
int RunEventLoop();

// Whether the event loop runs now.
bool EventLoopRunning();

// Returns at once. The event loop ends once the player's input that asked has been taken
// (EnterGame), or at once when the request comes from anywhere else.
void RequestQuit(int code);

// How many quit requests were made since the run time started; for tests, which cannot
// watch the event loop end.
int QuitRequestCount();

// Whether a game handler may start now. Not while a message box is open: its turn would
// interleave with the one that opened the box (a toolkit's modality holds back the mouse and
// the keyboard, but not an accessibility action or a page's script). Nor once the game has
// asked to end and the event loop has yet to. EnterGame asks this for every input; what it
// refuses is dropped, not queued.
bool MayRunHandler();

// The one way a player's input reaches the game, on every toolkit: a press, a key, a menu item,
// a page turned by a click, a key or an accessibility action, an edit. A toolkit only turns its
// native event into a call of this. When the game may act, the input runs through the
// exception-capturing invoker; what it changed is then said to screen readers, and the event
// loop ends if it asked to quit. Returns false, having run nothing, when the game may not act.
bool EnterGame(const std::function<void()>& input);

// Shows the report of an exception that no game code handled, naming the exception.
void ReportUnhandledException(std::exception_ptr exception);

// The exception-capturing invoker: runs an event handler and reports whatever escapes it,
// so no exception ever crosses the toolkit's event loop.
void InvokeHandler(const std::function<void()>& handler);

}  // namespace platform
