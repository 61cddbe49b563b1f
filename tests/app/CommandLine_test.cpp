// The command line: what each line asks for, and the built program's
// answer to it (what it prints, where, and its exit status).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/CommandLine.h"
#include "platform/VersionInfo.h"

extern char** environ;

namespace {

using Action = app::CommandLine::Action;
using testing_support::TempDir;

QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* item : items) out.append(QString::fromUtf8(item));
    return out;
}

TEST(CommandLine, EachLineAsksForOneThing) {
    struct Case {
        std::initializer_list<const char*> arguments;
        Action action;
        std::initializer_list<const char*> database;
        const char* error;
    } cases[] = {
        {{}, Action::Run, {}, ""},
        {{"MyRald.mdb"}, Action::Run, {"MyRald.mdb"}, ""},
        {{"/папка/База карт.mdb"}, Action::Run, {"/папка/База карт.mdb"}, ""},
        {{"-"}, Action::Run, {"-"}, ""},
        {{"MyRald.mdb", "--"}, Action::Run, {"MyRald.mdb"}, ""},
        // A file whose name looks like an option.
        {{"--", "--help"}, Action::Run, {"--help"}, ""},
        {{"--", "-h"}, Action::Run, {"-h"}, ""},
        {{"--", "--"}, Action::Run, {"--"}, ""},
        {{"./--help"}, Action::Run, {"./--help"}, ""},
        // Help and version, wherever they stand among the options.
        {{"--help"}, Action::Help, {}, ""},
        {{"-h"}, Action::Help, {}, ""},
        {{"MyRald.mdb", "-h"}, Action::Help, {}, ""},
        {{"--unknown", "--help"}, Action::Help, {}, ""},
        {{"--version"}, Action::Version, {}, ""},
        {{"--version", "--help"}, Action::Version, {}, ""},
        {{"a.mdb", "b.mdb", "--version"}, Action::Version, {}, ""},
        // Usage errors.
        {{"--unknown"}, Action::Error, {}, "неизвестный параметр «--unknown»"},
        {{"-x", "MyRald.mdb"}, Action::Error, {}, "неизвестный параметр «-x»"},
        {{"--help=yes"}, Action::Error, {}, "неизвестный параметр «--help=yes»"},
        {{"-help"}, Action::Error, {}, "неизвестный параметр «-help»"},
        {{"--", "a.mdb", "--help"}, Action::Error, {},
         "лишний аргумент «--help»: открывается только одна база карт"},
        {{"a.mdb", "b.mdb"}, Action::Error, {}, "лишний аргумент «b.mdb»: открывается только одна база карт"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = list(c.arguments);
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const app::CommandLine line = app::ParseCommandLine(arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.database, list(c.database));
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, TheVersionIsTheOneTheTitleShows) {
    platform::SetProductVersion(platform::ParseVersion("2.10.0.3"));
    EXPECT_EQ(app::CommandLineVersion(), "Энциклопедия Ралдора 2.10.0\n");
    platform::SetProductVersion(std::nullopt);
}

// The built program run as a process, with only the environment given;
// the status is 128 + the signal for one that was killed.
struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome runProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    TempDir dir;
    const std::string outFile = dir.file("out"), errFile = dir.file("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{RALDORIA_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> args, env;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> envCopy = environment;
    for (auto& e : envCopy) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    const int spawned = posix_spawn(&pid, RALDORIA_PROGRAM, &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    // A program that shows a window in place of answering would wait for a
    // player: it is stopped after 20 seconds, and fails the case.
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 50) {
        if (waited >= 20000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(50 * 1000);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = testing_support::readFile(outFile);
    run.err = testing_support::readFile(errFile);
    return run;
}

// What a terminal without any display gives the program: a home, a path,
// no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
std::vector<std::string> noDisplay(const TempDir& home) {
    return {"HOME=" + home.path().string(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8", "XDG_CONFIG_HOME=" + home.file("config"),
            "XDG_DATA_HOME=" + home.file("data")};
}

TEST(CommandLine, HelpAndVersionArePrintedWithoutADisplay) {
    TempDir home;
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"--help"}, app::CommandLineHelp()},
        {{"-h"}, app::CommandLineHelp()},
        {{"--version"}, "Энциклопедия Ралдора " RALDORIA_EXPECTED_VERSION "\n"},
        // Qt's own options stand beside ours.
        {{"-platform", "offscreen", "--help"}, app::CommandLineHelp()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const Outcome run = runProgram(c.arguments, noDisplay(home));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
    // Nothing was written for the player.
    EXPECT_FALSE(std::filesystem::exists(home.file("config")));
    EXPECT_FALSE(std::filesystem::exists(home.file("data")));
}

TEST(CommandLine, TheHelpSaysHowToOpenAFileNamedLikeAnOption) {
    const std::string help = app::CommandLineHelp();
    for (const char* text : {"-h, --help", "--version", "raldoria -- --help", "raldoria ./--help"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

TEST(CommandLine, AUsageErrorIsSaidInRussianAndFailsTheRun) {
    TempDir home;
    std::vector<std::string> environment = noDisplay(home);
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("QTWEBENGINE_DISABLE_SANDBOX=1");
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"--unknown"}, "raldoria: неизвестный параметр «--unknown»\nСправка: raldoria --help\n"},
        // Qt takes its own options first: the unknown one is ours to name.
        {{"-platform", "offscreen", "--unknown"}, "raldoria: неизвестный параметр «--unknown»\nСправка: raldoria --help\n"},
        {{"a.mdb", "b.mdb"},
         "raldoria: лишний аргумент «b.mdb»: открывается только одна база карт\nСправка: raldoria --help\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const Outcome run = runProgram(c.arguments, environment);
        EXPECT_EQ(run.status, app::kUsageErrorStatus);
        EXPECT_EQ(run.out, "");
        // Qt may warn on the error stream first; the program's own words
        // end it.
        ASSERT_GE(run.err.size(), c.err.size()) << run.err;
        EXPECT_EQ(run.err.substr(run.err.size() - c.err.size()), c.err) << run.err;
    }
}

}  // namespace
