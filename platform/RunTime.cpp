#include "platform/RunTime.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

#if defined(Q_OS_WASM)
#include <emscripten.h>

#include <deque>
#endif

namespace platform {

namespace {

struct RunTimeState {
    std::unique_ptr<QApplication> ownApplication;
    bool loopRunning = false;
    bool failedOutsideLoop = false;
    int loopResult = 0;
    int quitRequests = 0;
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

std::string displayNames() {
    std::string names;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            names += std::string(names.empty() ? "" : ", ") + name + "=" + value;
        }
    }
    return names.empty() ? "no display named" : names;
}

// While the toolkit connects to the display, what it says is held back: if no display server
// answers, it would print several lines of advice about reinstalling and abort, where one line
// of ours and a plain failure status say what is wrong.
class ConnectionWatch {
public:
    explicit ConnectionWatch(const char* program) {
        self() = this;
        m_program = program;
        m_previous = qInstallMessageHandler(&ConnectionWatch::hold);
    }
    ~ConnectionWatch() {
        qInstallMessageHandler(m_previous);
        self() = nullptr;
        for (const Held& message : m_held) {
            const QMessageLogContext context(message.file.constData(), message.line,
                                             message.function.constData(),
                                             message.category.constData());
            m_previous(message.type, context, message.text);
        }
    }
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };

    static ConnectionWatch*& self() {
        static ConnectionWatch* watch = nullptr;
        return watch;
    }

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        ConnectionWatch* watch = self();
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s: cannot open a window: no display server answers (%s)\n",
                         watch->m_program, displayNames().c_str());
            std::_Exit(EXIT_FAILURE);
        }
        watch->m_held.push_back(
            {type, context.file, context.function, context.category, context.line, text});
    }

    const char* m_program = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::vector<Held> m_held;
};

// When the display connection breaks, the toolkit calls exit() from inside the event loop.
// Tearing the game down from there would destroy objects the loop is still using; the toolkit
// has said what happened, so the process ends at once with a failure status.
void endIfLoopInterrupted() {
    if (state().loopRunning) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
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

#if defined(Q_OS_WIN)
// Windows chooses the font for Japanese text by the system's language, so outside Japan kana
// and kanji would take a Chinese font's shapes. The fonts a Japanese Windows draws its own
// interface with come first. The last is for Wine on Linux, where none of them exists and
// the default family may resolve to any installed font, even one that draws nothing in a
// text field.
void useJapaneseInterfaceFont() {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                      QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
}
#elif defined(Q_OS_WASM)
// The toolkit in the browser has no Japanese glyphs, so the web build carries a font. It is
// installed before any widget exists, because a widget keeps the font it was made with.
void useJapaneseInterfaceFont() {
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/velmoran/fonts/NotoSansCJKjp.otf"));
    if (id < 0) {
        return;
    }
    QFont font = QApplication::font();
    font.setFamilies(QFontDatabase::applicationFontFamilies(id));
    // The window's fixed layout fits the desktop's 9-point interface font; the browser's
    // default is larger, and would run labels out of their places.
    font.setPointSize(9);
    QApplication::setFont(font);
}
#endif

#if defined(Q_OS_WASM)
// In the browser a modal box waits by suspending the game (asyncify) and resuming it once the
// box is closed. Only a call that entered the game through one of its exported functions can
// be resumed, and the toolkit calls handlers from its event callbacks, which are not. So the
// page enters the game here for the handlers, one after another. The toolkit's modality
// keeps presses away while a box is open. The game's end ends the module, and the page shows
// its own ending.
std::deque<std::function<void()>>& waitingHandlers() {
    static std::deque<std::function<void()>> handlers;
    return handlers;
}

bool& runningHandlers() {
    static bool running = false;
    return running;
}

void enterFromPage() {
    if (runningHandlers()) {
        return;
    }
    EM_ASM({
        setTimeout(
            function() {
                try {
                    Module['_velmoran_run_handlers']();
                } catch (e) {
                    if (!(e instanceof ExitStatus)) {
                        throw e;
                    }
                }
            },
            0);
    });
}

#endif

}  // namespace

bool StartRunTime(int& argc, char** argv) {
    RunTimeState& s = state();
    s.failedOutsideLoop = false;
    s.loopResult = 0;
    s.quitRequests = 0;
    if (QCoreApplication::instance() != nullptr) {
        return true;
    }
    const char* program = argc > 0 ? argv[0] : "game";
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "%s: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                     program);
        return false;
    }
    const ConnectionWatch watch(program);
    s.ownApplication = std::make_unique<QApplication>(argc, argv);
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    useJapaneseInterfaceFont();
#endif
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
    // Registered after everything start-up made, so it runs before any of it is destroyed.
    static const bool registered = std::atexit(&endIfLoopInterrupted) == 0;
    (void)registered;
    s.loopRunning = true;
    s.loopResult = QApplication::exec();
    s.loopRunning = false;
    return s.loopResult;
}

void RequestQuit(int code) {
    ++state().quitRequests;
#if defined(Q_OS_WASM)
    // The browser's event loop never returns: the module ends once the handlers have run.
    state().loopResult = code;
    enterFromPage();
#else
    QCoreApplication::exit(code);
#endif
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

void InvokeHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
}

#if defined(Q_OS_WASM)
}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void velmoran_run_handlers() {
    using namespace platform;
    runningHandlers() = true;
    while (!waitingHandlers().empty()) {
        const std::function<void()> handler = std::move(waitingHandlers().front());
        waitingHandlers().pop_front();
        InvokeHandler(handler);
    }
    runningHandlers() = false;
    if (state().quitRequests > 0) {
        emscripten_force_exit(state().loopResult);
    }
}

namespace platform {

void InvokeHandlerThatMayWait(std::function<void()> handler) {
    waitingHandlers().push_back(std::move(handler));
    enterFromPage();
}
#else
void InvokeHandlerThatMayWait(std::function<void()> handler) {
    InvokeHandler(handler);
}
#endif

}  // namespace platform
