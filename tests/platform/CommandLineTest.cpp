#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/Toolkit.h"

namespace {

// Runs the reader on "velmoran ARGUMENTS...", as the entry point hands them over.
platform::CommandLineOutcome read(std::vector<std::string> arguments) {
    // The program's name has to go in before the pointers are taken, because inserting can move
    // the strings that argv points into. The list must stay unchanged until the reader returns.
    arguments.insert(arguments.begin(), "velmoran");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // The closing null follows the C convention for argv and is not counted: the count passed
    // below is the size of arguments, not of argv.
    argv.push_back(nullptr);
    const platform::ProgramInfo program{
        .name = "velmoran", .version = "1.2.3", .description = "A comic story of a Demon King."};
    return platform::ReadCommandLine(static_cast<int>(arguments.size()), argv.data(), program);
}

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        text += " " + argument;
    }
    return text;
}

TEST(CommandLineTest, startsTheGameSilentlyWithNoOptionsOrOnlyTheToolkitsOwn) {
    // Some toolkit options take the next word as their value, so "offscreen" and the session's id
    // must not be mistaken for stray arguments.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"-platform", "offscreen"},
        {"--style=fusion", "-reverse"},
        {"-session", "10d6a1b2c3_1", "-name", "velmoran"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE("velmoran" + joined(arguments));
        const platform::CommandLineOutcome outcome = read(arguments);
        EXPECT_FALSE(outcome.exitStatus.has_value());
        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(outcome.errors, "");
    }
}

TEST(CommandLineTest, helpListsTheOptionsButNotTheToolkitsAndEndsWithStatus0) {
    std::vector<std::vector<std::string>> asks = {{"--help"}, {"-h"}};
#if defined(_WIN32)
    asks.push_back({"/?"});  // how Windows programs are asked
#endif
    for (const auto& arguments : asks) {
        SCOPED_TRACE("velmoran" + joined(arguments));
        const platform::CommandLineOutcome outcome = read(arguments);
        EXPECT_EQ(outcome.exitStatus, 0);
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the output begins with "Usage: ".
        EXPECT_EQ(outcome.output.rfind("Usage: ", 0), 0u) << outcome.output;
        EXPECT_NE(outcome.output.find("-h, --help"), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find("-v, --version"), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("--platform"), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.errors, "");
    }
}

TEST(CommandLineTest, versionPrintsTheNameAndVersionAndEndsWithStatus0) {
    // In the last row the toolkit's option and its value are passed over and the version request
    // after them still counts.
    const std::vector<std::vector<std::string>> cases = {
        {"--version"},
        {"-v"},
        {"-platform", "offscreen", "--version"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE("velmoran" + joined(arguments));
        const platform::CommandLineOutcome outcome = read(arguments);
        EXPECT_EQ(outcome.exitStatus, 0);
        // regex_match has to match the whole output, so any extra line, or a missing newline at
        // the end, fails.
        EXPECT_TRUE(std::regex_match(outcome.output, std::regex("velmoran \\d+\\.\\d+\\.\\d+\n")))
            << outcome.output;
        EXPECT_EQ(outcome.errors, "");
    }
}

TEST(CommandLineTest, anythingElseIsAnErrorOnStderrWithStatus1EvenBesideHelp) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;  // what the message must name
    };
    // An unknown option is named without its dashes, but a toolkit option that lacks its value
    // keeps its dash. After "--" words are no longer options, so "--version" there is a stray
    // argument.
    const std::vector<Case> cases = {
        {{"--frobnicate"}, "'frobnicate'"},
        {{"--help", "--frobnicate"}, "'frobnicate'"},
        {{"-hv"}, "'hv'"},  // a word after one dash, as the toolkit reads it, not -h -v
        {{"-platform"}, "'-platform'"},
        {{"saved-game.txt"}, "'saved-game.txt'"},
        {{"--", "--version"}, "'--version'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("velmoran" + joined(c.arguments));
        const platform::CommandLineOutcome outcome = read(c.arguments);
        EXPECT_EQ(outcome.exitStatus, 1);
        // Output must be empty even for "--help --frobnicate", so help may not be written until
        // all arguments have been read.
        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(outcome.errors.rfind("velmoran: ", 0), 0u) << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.named), std::string::npos) << outcome.errors;
        EXPECT_NE(outcome.errors.find("velmoran --help"), std::string::npos) << outcome.errors;
    }
}

}  // namespace
