#include "platform/RunTime.h"

#include <cstdlib>
#include <string>

#include "platform/Announcements.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Toolkit.h"

namespace platform {

namespace {

struct RunTimeState {
    bool loopRunning = false;
    bool failedOutsideLoop = false;
    int loopResult = 0;
    int quitRequests = 0;
    bool quitPending = false;
    // How deep in the player's inputs the game runs now: a handler may press a button itself.
    int inputDepth = 0;
};

RunTimeState& state() {
    static RunTimeState s;
    return s;
}

std::string describe(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const RuntimeException& e) {
        return std::string(e.typeName()) + ": " + e.what();
    } catch (const std::exception& e) {
        return std::string("std::exception: ") + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

bool StartRunTime(int& argc, char** argv) {
    state() = {};
    return StartToolkit(argc, argv);
}

int StopRunTime() {
    ReleaseApplicationObject();
    StopToolkit();
    return state().failedOutsideLoop ? EXIT_FAILURE : state().loopResult;
}

void InitialiseFramework(void (*startup)()) {
    startup();
}

int RunEventLoop() {
    RunTimeState& s = state();
    s.loopRunning = true;
    s.loopResult = RunToolkitLoop();
    s.loopRunning = false;
    s.quitPending = false;
    return s.loopResult;
}

bool EventLoopRunning() {
    return state().loopRunning;
}

void RequestQuit(int code) {
    ++state().quitRequests;
    state().quitPending = true;
    state().loopResult = code;
    if (state().inputDepth == 0) {
        EndToolkitLoop(code);
    }
}

int QuitRequestCount() {
    return state().quitRequests;
}

bool MayRunHandler() {
    return !IsMessageBoxOpen() && !state().quitPending;
}

bool EnterGame(const std::function<void()>& input) {
    RunTimeState& s = state();
    if (!MayRunHandler()) {
        return false;
    }
    ++s.inputDepth;
    InvokeHandler(input);
    if (--s.inputDepth == 0) {
        SayHeldAnnouncements();
        if (s.quitPending) {
            EndToolkitLoop(s.loopResult);
        }
    }
    return true;
}

void ReportUnhandledException(std::exception_ptr exception) {
    RunTimeState& s = state();
    if (!s.loopRunning) {
        s.failedOutsideLoop = true;
    }
    PresentMessage("思いがけないエラーが起きました。\r" + describe(exception), MessageKind::Error);
}

void InvokeHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
}

}  // namespace platform
