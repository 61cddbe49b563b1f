// raldoria-export --search on the shipped sample database, run as a
// process: the queries a new player tried, each against the cards the
// sample's own tables give for it, and the note on standard error.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

using Keys = std::set<long long>;

// What one run of the program left behind: its exit code and both output streams, kept apart so
// that results and notes can be checked separately.
struct Outcome {
    int status;
    std::string out, err;
};

// Wraps a string in single quotes for the shell, so that the ">" of "жизнь>5" isn't taken as a
// redirection. A quote inside closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

Outcome search(const std::string& query) {
    testing_support::TempDir capture;
    const std::string command = quoted(RALDORIA_EXPORT) + " --db " + quoted(RALDORIA_SAMPLE_DB) + " --search " +
                                quoted(query) + " >" + quoted(capture.file("out")) + " 2>" +
                                quoted(capture.file("err")) + " </dev/null";
    // std::system gives a wait status, not an exit code, hence the unpacking below; -1 stands for
    // a run that didn't exit normally and can't pass for 0.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing_support::readFile(capture.file("out")),
            testing_support::readFile(capture.file("err"))};
}

// The keys of "key<TAB>name" lines.
Keys keysOf(const std::string& out) {
    // A set drops order and repeats, so comparisons through it check only which cards were found.
    // A line that doesn't start with a number makes std::stoll throw.
    Keys keys;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) keys.insert(std::stoll(line.substr(0, line.find('\t'))));
    return keys;
}

// The card keys an SQL query of the sample gives.
Keys sampleKeys(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(RALDORIA_SAMPLE_DB, &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    Keys keys;
    // SQL that doesn't prepare fails the test but still returns, with no keys; s is then null,
    // which sqlite3_finalize accepts.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) keys.insert(sqlite3_column_int64(s, 0));
    else
        ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return keys;
}

Keys both(const Keys& a, const Keys& b) {
    Keys out;
    // set_union needs sorted input, which std::set provides. A key in both sets is kept once, so
    // the union can be smaller than the two sizes added.
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

// Inner joins: a card counts only with a row in all three tables. The trailing space lets a WHERE
// clause be appended directly.
constexpr const char* kCards =
    "SELECT card_index FROM Cards JOIN Fulls USING (card_index) JOIN Addit USING (card_index) ";

TEST(ExportSearch, TheQueriesOfTheIssueOnTheSample) {
    struct Case {
        const char* query;
        Keys expected;
        std::size_t count;  // the figure, to read beside the issue's (0: none given)
    };
    // Where the expected keys come from the program's own searches, the count is the only outside
    // check. In the "камень" query OR joins just its two neighbours: a card of cost 3 with Life 2
    // and Move 3 can match through Move, while cost 4 rules it out either way.
    const std::vector<Case> cases = {
        {"стихия:пламя", sampleKeys(std::string(kCards) + "WHERE card_elements = 1"), 28},
        {"набор:пробуждение", sampleKeys(std::string(kCards) + "WHERE card_nset = 1"), 40},
        {"цена:3", sampleKeys(std::string(kCards) + "WHERE cost = 3"), 37},
        {"жизнь>5", sampleKeys(std::string(kCards) + "WHERE Life > 5 AND area = -1"), 34},
        {"полёт OR уклонение", both(keysOf(search("полёт").out), keysOf(search("уклонение").out)), 39},
        {"имя: страж", keysOf(search("имя:страж").out), 6},
        {"стихия:пламя цена<=3 жизнь>=4",
         sampleKeys(std::string(kCards) + "WHERE card_elements = 1 AND cost <= 3 AND Life >= 4 AND area = -1"), 3},
        {"стихия:камень -цена>3 жизнь>=4 OR ходы>=3",
         sampleKeys(std::string(kCards) +
                    "WHERE card_elements = 4 AND NOT cost > 3 AND ((Life >= 4 AND area = -1) OR "
                    "(Move >= 3 AND area = -1 AND artefact = -1))"),
         0},
        {"редкость:легендарные", sampleKeys(std::string(kCards) + "WHERE card_rarity = 4"), 11},
        {"герой:да", sampleKeys(std::string(kCards) + "WHERE hero <> -1"), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const Outcome o = search(c.query);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(keysOf(o.out), c.expected);
        // Two empty sets would compare equal, so a case must expect at least one card, even where
        // count is 0 and the size goes unchecked.
        EXPECT_FALSE(c.expected.empty());
        if (c.count) {
            EXPECT_EQ(c.expected.size(), c.count);
        }
    }
}

TEST(ExportSearch, TheNoteGoesToStandardErrorAndTheRestRuns) {
    const Outcome o = search("цвет:красный стихия:пламя");
    EXPECT_EQ(o.status, 0);
    // Compared as raw text, so the order and names of the cards must agree too, not just the keys.
    EXPECT_EQ(o.out, search("стихия:пламя").out);
    EXPECT_EQ(o.err,
              "raldoria-export: Не понимаю «цвет:». Можно: имя, текст, чаво, стихия, тип, сет, редкость, художник, "
              "местность, артефакт, герой, симбионт, бесплотный, цена, золото, серебро, жизнь, ходы.\n");
    // Nothing understood: nothing found, and why.
    const Outcome none = search("стихия>3");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    // A condition that isn't understood is quoted whole, with its operator and value.
    EXPECT_NE(none.err.find("«стихия>3»"), std::string::npos);
}

// A misspelt query finds nothing and names what was meant; one typed on
// the Latin layout runs as read on the Russian one, and says so.
TEST(ExportSearch, CorrectionsGoToStandardError) {
    // The correction is only offered, not run: the output stays empty.
    const Outcome typo = search("саламанда");
    EXPECT_EQ(typo.status, 0);
    EXPECT_EQ(typo.out, "");
    EXPECT_EQ(typo.err, "raldoria-export: Возможно, вы искали: саламандра\n");
    // The same keys on the Russian layout: b, c, r, h, f give и, с, к, р, а.
    const Outcome latin = search("bcrhf");
    EXPECT_EQ(latin.status, 0);
    EXPECT_EQ(latin.err, "raldoria-export: Запрос набран в латинской раскладке: искра\n");
    EXPECT_EQ(latin.out, search("искра").out);
    // Without this, two empty results would satisfy the comparison above.
    EXPECT_NE(latin.out, "");
    // Nothing near: nothing said.
    const Outcome nothing = search("щщщщщщщщ");
    EXPECT_EQ(nothing.out, "");
    EXPECT_EQ(nothing.err, "");
}

}  // namespace
