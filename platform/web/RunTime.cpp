// The run time on the page: the browser runs the event loop. The game's start-up builds the
// window and leaves it to the page; each press enters the game through the module's exports.

#include "platform/Toolkit.h"
#include "platform/web/Events.h"
#include "platform/web/Page.h"

namespace platform {

namespace {

int& quitCode() {
    static int code = 0;
    return code;
}

}  // namespace

bool StartToolkit(int&, char**) {
    web::BeginStartUp();
    return true;
}

// In the browser only a failed start-up comes here: the loop leaves main with the module
// running, never to return.
void StopToolkit() {
    web::EndFailedStartUp();
}

int RunToolkitLoop() {
    web::KeepRunning();
    return quitCode();
}

// The page shows the game's end, once the handler has returned.
void EndToolkitLoop(int code) {
    quitCode() = code;
    web::EndPage(code);
}

int web::QuitCode() {
    return quitCode();
}

}  // namespace platform
