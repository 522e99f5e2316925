#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>

namespace app {

namespace {

constexpr char kName[] = "velmoran";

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

CommandLineOutcome failure(const QString& reason) {
    return {.exitStatus = 1,
            .errors = std::string(kName) + ": " + reason.toStdString() + "\nTry '" + kName +
                      " --help' for more information.\n"};
}

}  // namespace

CommandLineOutcome ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }

    QCommandLineParser parser;
    // The toolkit's options are words after a single dash (-platform), not bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "勇者救出大作戦 (Hero Rescue Operation): a comic story of a Demon King and his minions.\n"
        "The toolkit's standard options, such as -platform, -style, -reverse and -session,\n"
        "are passed on to it."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the name and the version and exit."));
    parser.addOption(version);
    addToolkitOptions(parser);

    if (!parser.parse(arguments)) {
        return failure(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return failure(QStringLiteral("unexpected argument '%1': the game opens no files.")
                           .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        return {.exitStatus = 0, .output = helpText(parser, argc, argv).toStdString()};
    }
    if (parser.isSet(version)) {
        return {.exitStatus = 0, .output = std::string(kName) + " " + VELMORAN_VERSION + "\n"};
    }
    return {};
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    const CommandLineOutcome outcome = ReadCommandLine(argc, argv);
    std::fputs(outcome.output.c_str(), stdout);
    std::fputs(outcome.errors.c_str(), stderr);
    return outcome.exitStatus;
}

}  // namespace app
