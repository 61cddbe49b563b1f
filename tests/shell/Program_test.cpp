// The program as a whole process: run in a folder, it opens "MyRald.mdb"
// there, reports the card list, and ends with status 0; a bad database
// gives one clear message and is left exactly as it was.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>

#include "TestSupport.h"

namespace {

struct Outcome {
    int status;
    std::string output;  // standard output and error together
};

// The shell changes into the folder first, so the program looks for its database there; if cd
// fails, the program is not started and the shell's failure status comes back.
Outcome runProgramIn(const std::filesystem::path& folder) {
    std::string command = "cd '" + folder.string() + "' && '" RALDORIA_PROGRAM "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    // Reading to end of file comes before pclose, since a child with more output than the pipe
    // holds would otherwise block. A shell ended by a signal gives -1, which no test takes for
    // success.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Program, ListsTheCardsOfTheSampleDatabase) {
    testing_support::TempDir dir;
    std::filesystem::copy_file(RALDORIA_SAMPLE_DB, dir.file("MyRald.mdb"));
    Outcome run = runProgramIn(dir.path());
    EXPECT_EQ(run.status, 0);
    const std::string prefix = "Энциклопедия Ралдора: карт в списке: ";
    // rfind with position 0 matches only at the very start. It must be an ASSERT, because the
    // substr below throws on output shorter than the prefix.
    ASSERT_EQ(run.output.rfind(prefix, 0), 0u) << run.output;
    EXPECT_GE(std::stoi(run.output.substr(prefix.size())), 150) << run.output;
}

TEST(Program, BadDatabasesEndWithAClearMessageAndAreNotChanged) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 gen(11);
    std::string random(8192, '\0');
    for (char& c : random) c = static_cast<char>(gen());
    const std::string sample = testing_support::readFile(RALDORIA_SAMPLE_DB);

    // "garbled" keeps the first 4096 bytes, overwrites the next 8192 and resumes the sample at
    // 12288, so its size stays the same; the sample must be at least that long.
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"missing", false, "", "Не найден файл базы данных: "},
        {"empty", true, "", "Файл базы данных пуст: "},
        {"random", true, random, "не является базой данных карт: формат не распознан"},
        {"truncated", true, sample.substr(0, 6000), "файл повреждён"},
        {"garbled", true, sample.substr(0, 4096) + random + sample.substr(4096 + random.size()), "файл повреждён"},
        {"no-table", true, "", "нет таблицы Addit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        const std::string path = dir.file("MyRald.mdb");
        // Tested before c.present, which is true here too and would write the empty bytes instead.
        if (std::string(c.name) == "no-table") {
            testing_support::writeDatabase(path, testing_support::cardSchema() + "DROP TABLE Addit;");
        } else if (c.present) {
            testing_support::writeFile(path, c.bytes);
        }
        const std::string before = c.present ? testing_support::readFile(path) : "";
        Outcome run = runProgramIn(dir.path());
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(path), std::string::npos) << run.output;
        // Exactly one newline means the message is a single line with nothing after it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        if (c.present) {
            EXPECT_EQ(testing_support::readFile(path), before);
        }
        // For "missing", the run must not have created the file.
        EXPECT_EQ(std::filesystem::exists(path), c.present);
    }
}

}  // namespace
