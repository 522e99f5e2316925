#include "platform/RunTime.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

namespace platform {

namespace {

struct RunTimeState {
    std::unique_ptr<QApplication> ownApplication;
    bool loopRunning = false;
    bool failedOutsideLoop = false;
    int loopResult = 0;
    int quitRequests = 0;
    ExceptionInvoker invoker = nullptr;
};

RunTimeState& state() {
    static RunTimeState s;
    return s;
}

bool displayAvailable() {
#if defined(Q_OS_LINUX)
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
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
    RunTimeState& s = state();
    s.failedOutsideLoop = false;
    s.loopResult = 0;
    s.quitRequests = 0;
    if (QCoreApplication::instance() != nullptr) {
        return true;
    }
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "%s: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                     argc > 0 ? argv[0] : "game");
        return false;
    }
    s.ownApplication = std::make_unique<QApplication>(argc, argv);
    return true;
}

int StopRunTime() {
    RunTimeState& s = state();
    ReleaseApplicationObject();
    s.ownApplication.reset();
    return s.failedOutsideLoop ? EXIT_FAILURE : s.loopResult;
}

void InitialiseFramework(void (*startup)()) {
    startup();
}

int RunEventLoop() {
    RunTimeState& s = state();
    s.loopRunning = true;
    s.loopResult = QApplication::exec();
    s.loopRunning = false;
    return s.loopResult;
}

void RequestQuit(int code) {
    ++state().quitRequests;
    QCoreApplication::exit(code);
}

int QuitRequestCount() {
    return state().quitRequests;
}

void ReportUnhandledException(std::exception_ptr exception) {
    RunTimeState& s = state();
    if (!s.loopRunning) {
        s.failedOutsideLoop = true;
    }
    PresentMessage("思いがけないエラーが起きました。\r" + describe(exception), MessageKind::Error);
}

std::exception_ptr CaptureRuntimeException(Callback callback, void* argument) {
    try {
        callback(argument);
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

void InstallExceptionInvoker(ExceptionInvoker invoker) {
    state().invoker = invoker;
}

void InvokeHandler(const std::function<void()>& handler) {
    ExceptionInvoker invoker = state().invoker ? state().invoker : &CaptureRuntimeException;
    const Callback call = [](void* argument) {
        (*static_cast<const std::function<void()>*>(argument))();
    };
    try {
        if (std::exception_ptr escaped =
                invoker(call, const_cast<std::function<void()>*>(&handler))) {
            ReportUnhandledException(escaped);
        }
    } catch (...) {
        // Not a framework exception, but it must not unwind through the toolkit either.
        ReportUnhandledException(std::current_exception());
    }
}

}  // namespace platform
