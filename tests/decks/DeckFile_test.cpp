// Deck files: every tolerated spelling of a card line, lines that name no
// card kept byte for byte, Windows-1251 files, empty and binary files, and
// saving: the round trip and a save that fails; a file that cannot be
// read or written is told in Russian words.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "DeckFixtures.h"
#include "TestSupport.h"
#include "decks/DeckFile.h"

using decks::DeckFileError;
using decks::ReadDeck;
using decks::WriteDeck;
using testing_support::TempDir;

namespace {

struct LineCase {
    const char* name;  // of the case, in the test's name
    const char* line;  // UTF-8, one line of a file
    int key;           // the card it names; -1: kept as it is
    int count;         // of the card, or of the unknown card (0: not a card line)
};

// What the line must read as, in the test list: "card 1 x3", "kept, unknown x2".
void PrintTo(const LineCase& c, std::ostream* os) {
    if (c.key >= 0)
        *os << "card " << c.key << " x" << c.count;
    else if (c.count > 0)
        *os << "kept, unknown x" << c.count;
    else
        *os << "kept, not a card line";
}

class DeckLineSpellings : public testing::TestWithParam<LineCase> {};

TEST_P(DeckLineSpellings, ReadAsTheCardOrKept) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    const LineCase& c = GetParam();
    const decks::DeckText text = ReadDeck(std::string(c.line) + "\n", catalog);
    ASSERT_EQ(text.deck.Lines().size(), 1u) << c.line;
    const decks::DeckLine& line = text.deck.Lines()[0];
    EXPECT_EQ(line.key, c.key) << c.line;
    if (c.key >= 0) {
        EXPECT_EQ(line.count, c.count) << c.line;
    } else {
        EXPECT_EQ(line.raw, c.line);  // byte for byte
        EXPECT_EQ(line.unknownCount, c.count) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Spellings, DeckLineSpellings,
                         testing::Values(LineCase{"CountBeforeName", "3 Искра", 1, 3},
                                         LineCase{"CountBeforeName_3x", "3x Искра", 1, 3},
                                         LineCase{"CountBeforeName_3CapitalX", "3X Искра", 1, 3},
                                         LineCase{"CountBeforeName_3CyrillicKh", "3х Искра", 1, 3},
                                         LineCase{"CountBeforeName_3SpaceX", "3 x Искра", 1, 3},
                                         LineCase{"CountBeforeName_3TimesSign", "3× Искра", 1, 3},
                                         LineCase{"CountAfterName_x3", "Искра x3", 1, 3},
                                         LineCase{"CountAfterName_CyrillicKhSpace3", "Искра х 3", 1, 3},
                                         LineCase{"ExtraBlanks", "  3   Искра  ", 1, 3},
                                         LineCase{"Tabs", "\t2\tИскра\t", 1, 2},
                                         LineCase{"NameAloneIsOne", "Искра", 1, 1},
                                         LineCase{"NameInCapitals", "ИСКРА", 1, 1},
                                         LineCase{"YoWrittenAsYeInLowerCase", "2 еж", 2, 2},
                                         LineCase{"SetInBrackets", "2 Страж [Второй]", 4, 2},
                                         LineCase{"SetFollowedByStrayX_Kept", "2 страж [ второй ]x", -1, 2},
                                         LineCase{"SetWithBlanksInBrackets", "2 Страж  [ второй ]", 4, 2},
                                         LineCase{"SetThenCountAfter", "Страж [Второй] x4", 4, 4},
                                         LineCase{"NameOfTwoSets_EarliestSet", "2 Страж", 3, 2},
                                         LineCase{"UnknownSet_Kept", "2 Страж [Третий]", -1, 2},
                                         LineCase{"UnknownName_Kept", "4 Неведомая", -1, 4},
                                         LineCase{"NameBeginningWithKhIsNoMarker_Kept", "3 Хранитель", -1, 3},
                                         LineCase{"CountZero_NotACardLine", "0 Искра", -1, 0},
                                         LineCase{"Count1000_NotACardLine", "1000 Искра", -1, 0},
                                         LineCase{"Comment", "# Искра", -1, 0},
                                         LineCase{"EmptyLine", "", -1, 0},
                                         LineCase{"BlankLine", "   ", -1, 0},
                                         LineCase{"LetterOutsideWindows1251_Kept", "2 Ωмега", -1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeckFileRead, TitleCountsAddedAndLineBreaks) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    const decks::DeckText text =
        ReadDeck("#  название :  Огонь и камень \r\n2 Искра\r\n1 искра\r\nИскра x2\r\n1 Буря", catalog);
    EXPECT_EQ(text.deck.title, "Огонь и камень");
    EXPECT_TRUE(text.crlf);
    EXPECT_FALSE(text.fromCp1251);
    ASSERT_EQ(text.deck.Lines().size(), 2u);
    EXPECT_EQ(text.deck.Count(1), 5);
    EXPECT_EQ(text.deck.Count(5), 1);
    // The merged card stands on its first line; CR LF stays.
    EXPECT_EQ(WriteDeck(text.deck, text.crlf), "# Название: Огонь и камень\r\n5 Искра\r\n1 Буря\r\n");

    // A title line that is not the first is a comment, kept.
    const decks::DeckText later = ReadDeck("1 Буря\n# Название: Нет\n", catalog);
    EXPECT_EQ(later.deck.title, "");
    EXPECT_FALSE(later.crlf);
    EXPECT_EQ(WriteDeck(later.deck), "1 Буря\n# Название: Нет\n");

    // A first title line without a title is kept too, and stays the same
    // however often the deck is saved (found by the fuzzer: it was dropped,
    // so each save lost one more of them).
    const std::string untitled = "# Название:\n# Название:  \n1 Буря\n";
    decks::DeckText again = ReadDeck(untitled, catalog);
    EXPECT_EQ(again.deck.title, "");
    for (int save = 0; save < 2; ++save) {
        const std::string written = WriteDeck(again.deck, again.crlf);
        EXPECT_EQ(written, untitled);
        again = ReadDeck(written, catalog);
    }

    // Mixed breaks: an LF file keeps the CR of a kept line; its card lines
    // are read all the same.
    const std::string mixed = "1 Буря\nчужая строка\r\n2 Искра\r\n";
    const decks::DeckText read = ReadDeck(mixed, catalog);
    EXPECT_FALSE(read.crlf);
    EXPECT_EQ(read.deck.Count(1), 2);
    EXPECT_EQ(WriteDeck(read.deck, read.crlf), "1 Буря\nчужая строка\r\n2 Искра\n");
}

// The format line: read into the deck wherever it stands (a known format
// only, the first of them), written after the title in the format's own
// spelling; a file without one reads as a deck without a format.
TEST(DeckFileRead, TheFormatLine) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    struct Case {
        const char* name;
        std::string file;
        const char* format;   // read into the deck
        std::string written;  // and written back
    };
    const Case cases[] = {
        {"after the title", "# Название: Огонь\n# Формат: Стандарт\n1 Искра\n", "Стандарт",
         "# Название: Огонь\n# Формат: Стандарт\n1 Искра\n"},
        {"without a title, spelt loosely", "#формат :  ЗАПЕЧАТАННЫЙ \n1 Искра\n", "Запечатанный",
         "# Формат: Запечатанный\n1 Искра\n"},
        {"among the cards", "# Название: Огонь\n1 Искра\n# Формат: драфт\n1 Буря\n", "Драфт",
         "# Название: Огонь\n# Формат: Драфт\n1 Искра\n1 Буря\n"},
        {"none: an older file", "# Название: Огонь\n1 Искра\n", "", "# Название: Огонь\n1 Искра\n"},
        {"an unknown format is a kept line", "# Формат: Кубок вечности\n1 Искра\n", "",
         "# Формат: Кубок вечности\n1 Искра\n"},
        {"the first known format holds, a later one is kept", "# Формат: Кубок\n# Формат: Большой\n# Формат: Драфт\n",
         "Большой", "# Формат: Большой\n# Формат: Кубок\n# Формат: Драфт\n"},
        {"a format line before the title makes the title a comment", "# Формат: Большой\n# Название: Огонь\n",
         "Большой", "# Формат: Большой\n# Название: Огонь\n"},
        {"CR LF", "# Название: Огонь\r\n# Формат: Стандарт\r\n1 Искра\r\n", "Стандарт",
         "# Название: Огонь\r\n# Формат: Стандарт\r\n1 Искра\r\n"},
        {"Windows-1251", cp1251::ru("# Формат: Стандарт\r\n2 Ёж\r\n").Bytes(), "Стандарт",
         "# Формат: Стандарт\r\n2 Ёж\r\n"},
    };
    for (const Case& c : cases) {
        const decks::DeckText text = ReadDeck(c.file, catalog);
        EXPECT_EQ(text.deck.format, c.format) << c.name;
        const std::string written = WriteDeck(text.deck, text.crlf);
        EXPECT_EQ(written, c.written) << c.name;
        // What is written reads back as the same deck.
        const decks::DeckText again = ReadDeck(written, catalog);
        EXPECT_EQ(again.deck.format, c.format) << c.name;
        EXPECT_EQ(WriteDeck(again.deck, again.crlf), written) << c.name;
    }

    // A new deck given a format: the line first without a title, after it
    // with one; none without a format.
    decks::Deck deck(catalog);
    deck.Add(1);
    EXPECT_EQ(WriteDeck(deck), "1 Искра\n");
    deck.format = "Драфт";
    EXPECT_EQ(WriteDeck(deck), "# Формат: Драфт\n1 Искра\n");
    deck.title = "Проба";
    EXPECT_EQ(WriteDeck(deck, true), "# Название: Проба\r\n# Формат: Драфт\r\n1 Искра\r\n");
}

TEST(DeckFileRead, LinesThatNameNoCardAreWrittenBackByteForByteInTheirPlaces) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    const std::string file =
        "# Название: Смесь\n"
        "#  мой комментарий\t\n"
        "  2x  Неведомая  [Чужой сет]\t\n"
        "\n"
        "3 искра\n"
        "Что-то совсем другое: 1, 2, 3 ✓\n"
        "   \n"
        "1 Страж [Второй]\n";
    const decks::DeckText text = ReadDeck(file, catalog);
    EXPECT_EQ(WriteDeck(text.deck),
              "# Название: Смесь\n"
              "#  мой комментарий\t\n"
              "  2x  Неведомая  [Чужой сет]\t\n"
              "\n"
              "3 Искра\n"
              "Что-то совсем другое: 1, 2, 3 ✓\n"
              "   \n"
              "1 Страж [Второй]\n");
    EXPECT_EQ(text.deck.Stats().cards, 4);
    EXPECT_EQ(text.deck.Stats().unknownCards, 2 + 1);
}

TEST(DeckFileRead, ADeckOpenedOnAnotherDatabaseLosesNothing) {
    const decks::CardCatalog full = deck_fixtures::catalog();
    // The other database knows only Искра.
    const decks::CardCatalog other({deck_fixtures::card(1, "Искра", 1, 1, "Пламя", 1)});
    const std::string file = "# Название: Кочевая\n3 Искра\n2 Страж [Второй]\n1 Буря\n";
    const decks::DeckText there = ReadDeck(file, other);
    EXPECT_EQ(there.deck.Stats().cards, 3);
    EXPECT_EQ(there.deck.Stats().unknownCards, 3);
    const std::string saved = WriteDeck(there.deck);
    EXPECT_EQ(saved, file);
    // Back on the first database, every card is a card again.
    const decks::DeckText back = ReadDeck(saved, full);
    EXPECT_EQ(back.deck.Count(1), 3);
    EXPECT_EQ(back.deck.Count(4), 2);
    EXPECT_EQ(back.deck.Count(5), 1);
}

TEST(DeckFileRead, AWindows1251FileIsRecognisedAndWrittenBackAsUtf8) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    const std::string file = cp1251::ru("# Название: Старая\r\n2 Ёж\r\n1 Незнакомка\r\n").Bytes();
    ASSERT_NE(file.find('\xA8'), std::string::npos);  // Ё: really 8-bit text
    const decks::DeckText text = ReadDeck(file, catalog);
    EXPECT_TRUE(text.fromCp1251);
    EXPECT_TRUE(text.crlf);
    EXPECT_EQ(text.deck.title, "Старая");
    EXPECT_EQ(text.deck.Count(2), 2);
    EXPECT_EQ(WriteDeck(text.deck, text.crlf), "# Название: Старая\r\n2 Ёж\r\n1 Незнакомка\r\n");
}

TEST(DeckFileRead, EmptyFilesAreEmptyDecks) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    for (const char* bytes : {"", "\xEF\xBB\xBF"}) {
        const decks::DeckText text = ReadDeck(bytes, catalog);
        EXPECT_TRUE(text.deck.Lines().empty());
        EXPECT_EQ(text.deck.title, "");
        EXPECT_EQ(WriteDeck(text.deck), "");
    }
}

TEST(DeckFileRead, BytesThatAreNoTextAreAClearError) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const std::string nul = std::string("3 Искра\n") + '\0' + "1 Буря\n";
    const std::string notCp1251 = "3 \xC8\xF1\xEA\xF0\xE0 \x98\n";  // 0x98 is no Windows-1251 character
    const std::string huge(decks::kMaxDeckFileBytes + 1, 'a');
    for (const std::string& bytes : {png, nul, notCp1251, huge}) {
        try {
            ReadDeck(bytes, catalog);
            ADD_FAILURE() << "no error for " << bytes.substr(0, 16);
        } catch (const DeckFileError& e) {
            EXPECT_NE(std::string(e.what()).find("колоды"), std::string::npos) << e.what();
        }
    }
}

TEST(DeckFileSave, RoundTripThroughAFile) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    TempDir dir;
    decks::Deck deck(catalog);
    deck.title = "Проба «кавычек» & знаков";
    for (int key : {5, 4, 4, 3, 2, 7}) deck.Add(key);
    const std::string path = dir.file("колода.txt");
    decks::SaveFileAtomically(path, WriteDeck(deck));
    const decks::DeckText back = decks::ReadDeckFile(path, catalog);
    EXPECT_EQ(back.deck.title, deck.title);
    std::vector<std::pair<int, int>> before, after;
    for (const auto& l : deck.Lines()) before.emplace_back(l.key, l.count);
    for (const auto& l : back.deck.Lines()) after.emplace_back(l.key, l.count);
    EXPECT_EQ(after, before);
    // Nothing but the deck is left in the folder, readable by others.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0044, 0044u);
}

// A folder nobody can write to: read-only for its owner and, for a test run
// as root (whom permissions do not stop), immutable.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::filesystem::path& path) : path_(path) {
        ::chmod(path.c_str(), 0555);
        if (::geteuid() == 0) {
            int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            if (fd >= 0) ::close(fd);
        }
    }
    ~UnwritableFolder() {
        if (immutable_) {
            int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
        ::chmod(path_.c_str(), 0755);
    }
    // Whether a file really cannot be made there.
    bool holds() const {
        const std::string probe = (path_ / "probe").string();
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    std::filesystem::path path_;
    bool immutable_ = false;
};

TEST(DeckFileSave, ASaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
    TempDir dir;
    const std::filesystem::path folder = dir.path() / "locked";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "deck.txt").string();
    testing_support::writeFile(path, "3 Искра\n");
    UnwritableFolder locked(folder);
    if (!locked.holds()) GTEST_SKIP() << "this file system lets the test write into a read-only folder";
    try {
        decks::SaveFileAtomically(path, "1 Буря\n");
        ADD_FAILURE() << "the save did not fail";
    } catch (const DeckFileError& e) {
        EXPECT_NE(std::string(e.what()).find("deck.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing_support::readFile(path), "3 Искра\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Why a file could not be read or written reaches the player in Russian,
// whole: the file, then the reason; never the system's English text.
TEST(DeckFileErrors, NameTheFileAndTheReasonInRussian) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    TempDir dir;
    testing_support::writeFile(dir.file("plain.txt"), "1 Искра\n");
    std::filesystem::create_directory(dir.path() / "folder");
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string message;
    };
    const Case cases[] = {
        {"read a missing file", [&] { decks::ReadDeckFile(dir.file("нет.txt"), catalog); },
         "Не удалось открыть файл колоды «" + dir.file("нет.txt") + "»: нет такого файла или папки."},
        {"read a folder", [&] { decks::ReadDeckFile(dir.file("folder"), catalog); },
         "Не удалось прочитать файл колоды «" + dir.file("folder") + "»: это папка, а не файл."},
        {"save into a missing folder", [&] { decks::SaveFileAtomically(dir.file("нет/deck.txt"), "1 Буря\n"); },
         "Не удалось сохранить колоду в «" + dir.file("нет/deck.txt") + "»: нет такого файла или папки."},
        {"save under a file", [&] { decks::SaveFileAtomically(dir.file("plain.txt/deck.txt"), "1 Буря\n"); },
         "Не удалось сохранить колоду в «" + dir.file("plain.txt/deck.txt") + "»: часть пути — не папка."},
        {"save over a folder", [&] { decks::SaveFileAtomically(dir.file("folder"), "1 Буря\n"); },
         "Не удалось сохранить колоду в «" + dir.file("folder") + "»: это папка, а не файл."},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DeckFileError& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
    }
    // Nothing was left behind by the saves that failed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "folder"));
}

TEST(DeckFileSave, AWriteThatFailsHalfwayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("deck.txt");
    testing_support::writeFile(path, "3 Искра\n");
    // A file size limit makes the write fail after a few bytes, whoever runs
    // the test.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 16;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        decks::SaveFileAtomically(path, std::string(200, 'x'));
    } catch (const DeckFileError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(failed);
    EXPECT_EQ(testing_support::readFile(path), "3 Искра\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
