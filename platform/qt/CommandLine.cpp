#include "platform/Toolkit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/qt/QtText.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace platform {

namespace {

// The toolkit's own options, which its application object takes out of the arguments when it
// is created, after this reading. They are let through so that a session manager's -session
// and a -platform or -style given by hand still reach it.
constexpr std::array kToolkitOptionsWithValue = {"platform",
                                                 "platformpluginpath",
                                                 "platformtheme",
                                                 "plugin",
                                                 "qwindowgeometry",
                                                 "geometry",
                                                 "qwindowtitle",
                                                 "title",
                                                 "qwindowicon",
                                                 "icon",
                                                 "session",
                                                 "display",
                                                 "name",
                                                 "style",
                                                 "stylesheet"};
constexpr std::array kToolkitFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void addToolkitOptions(QCommandLineParser& parser) {
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The usage line names the program as it was called, which the parser reads from the
// application object; a short-lived one serves when the game's own does not exist yet.
QString helpText(const QCommandLineParser& parser, int argc, char** argv) {
    if (QCoreApplication::instance() != nullptr) {
        return parser.helpText();
    }
    int count = argc;
    const QCoreApplication application(count, argv);
    return parser.helpText();
}

CommandLineOutcome failure(const ProgramInfo& program, const QString& reason) {
    return {.exitStatus = 1,
            .errors = program.name + ": " + toStdString(reason) + "\nTry '" + program.name +
                      " --help' for more information.\n"};
}

// A program of the Windows GUI subsystem gets no console: started from Explorer or a prompt,
// it has no standard handles, and what it printed would be lost. It says it in a box instead,
// as Windows programs do; output redirected to a file or a pipe still goes there.
void say(const std::string& text, bool isError, [[maybe_unused]] const std::string& title) {
    if (text.empty()) {
        return;
    }
#if defined(Q_OS_WIN)
    const HANDLE handle = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        const QString message = toQString(text);
        const QString caption = toQString(title);
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.utf16()),
                    reinterpret_cast<const wchar_t*>(caption.utf16()),
                    MB_OK | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }
#endif
    std::FILE* stream = isError ? stderr : stdout;
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

}  // namespace

CommandLineOutcome ReadCommandLine(int argc, char** argv, const ProgramInfo& program) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
#if defined(Q_OS_WIN)
    // The way Windows programs are asked for their help.
    std::replace(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                 QStringLiteral("/?"), QStringLiteral("--help"));
#endif

    QCommandLineParser parser;
    // The toolkit's options are words after a single dash (-platform), not bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        toQString(program.description) +
        QStringLiteral("\nThe toolkit's standard options, such as -platform, -style, -reverse and "
                       "-session,\nare passed on to it."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the name and the version and exit."));
    parser.addOption(version);
    addToolkitOptions(parser);

    if (!parser.parse(arguments)) {
        return failure(program, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return failure(program, QStringLiteral("unexpected argument '%1': the game opens no files.")
                                    .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        return {.exitStatus = 0, .output = helpText(parser, argc, argv).toStdString()};
    }
    if (parser.isSet(version)) {
        return {.exitStatus = 0, .output = program.name + " " + program.version + "\n"};
    }
    return {};
}

std::optional<int> HandleCommandLine(int argc, char** argv, const ProgramInfo& program) {
    const CommandLineOutcome outcome = ReadCommandLine(argc, argv, program);
    say(outcome.output, false, program.name);
    say(outcome.errors, true, program.name);
    return outcome.exitStatus;
}

}  // namespace platform
