// The run time on Qt: the application object and its event loop.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "platform/qt/HeldKeys.h"
#include "platform/qt/Look.h"

namespace platform {

namespace {

std::unique_ptr<QApplication>& ownApplication() {
    static std::unique_ptr<QApplication> application;
    return application;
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
    if (EventLoopRunning()) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

bool StartToolkit(int& argc, char** argv) {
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
    ownApplication() = std::make_unique<QApplication>(argc, argv);
    UseGameLook();
    // A box closes on a fresh press only, and a button presses once: the key that pressed
    // the game's button may still be down when its box comes up.
    IgnoreHeldKeys();
    return true;
}

void StopToolkit() {
    ownApplication().reset();
}

int RunToolkitLoop() {
    // Registered after everything start-up made, so it runs before any of it is destroyed.
    static const bool registered = std::atexit(&endIfLoopInterrupted) == 0;
    (void)registered;
    return QApplication::exec();
}

void EndToolkitLoop(int code) {
    QCoreApplication::exit(code);
}

}  // namespace platform
