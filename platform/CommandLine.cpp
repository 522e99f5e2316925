#include "platform/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>

#include "platform/QtText.h"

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

}  // namespace

CommandLineOutcome ReadCommandLine(int argc, char** argv, const ProgramInfo& program) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }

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
    std::fputs(outcome.output.c_str(), stdout);
    std::fputs(outcome.errors.c_str(), stderr);
    return outcome.exitStatus;
}

}  // namespace platform
