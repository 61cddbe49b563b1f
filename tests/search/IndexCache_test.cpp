// The index built in passes and the per-user cache of indexes: a build in
// passes finds what a plain one finds; a cached index comes back whole and
// only for the database, program and dictionary it was made for; a stale,
// damaged or foreign file is never used; a folder that cannot be written
// is no cache at all; the database is never written.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CardFixtures.h"
#include "SearchFixture.h"
#include "platform/Sqlite.h"
#include "platform/VersionInfo.h"
#include "search/CardTexts.h"
#include "search/ContentHash.h"
#include "search/IndexBuild.h"
#include "search/IndexCache.h"
#include "search/SearchIndex.h"
#include "search/Suggestions.h"
#include "search/WordForms.h"

namespace {

namespace fs = std::filesystem;
using Keys = std::vector<std::int64_t>;

// Queries of every kind the index answers: word forms, fields, phrases,
// prefixes, exclusions alone, a word no text holds.
const char* const kQueries[] = {"летающий", "героя яд", "чаво:разбег", "-герой", "лет*", "\"наносит ранение\"",
                                "имя:жар-птица", "огнекрыл*", "дракон", "flying"};

// Word forms made on demand, counted: a warm index must search the texts'
// words without making any.
struct CountedForms {
    std::shared_ptr<int> made = std::make_shared<int>(0);
    search::SearchIndex::FormsMaker maker() const {
        return [made = made] {
            ++*made;
            return std::make_unique<search::WordForms>();
        };
    }
};

std::map<std::string, std::optional<Keys>> answers(search::SearchIndex& index) {
    std::map<std::string, std::optional<Keys>> found;
    for (const char* query : kQueries) found[query] = index.Find(query);
    return found;
}

std::map<std::string, std::vector<std::string>> wordTable(const search::SearchIndex& index) {
    std::map<std::string, std::vector<std::string>> table;
    index.ForEachKnownWord([&](std::string_view word, const std::vector<std::string_view>& tokens) {
        table[std::string(word)] = std::vector<std::string>(tokens.begin(), tokens.end());
    });
    return table;
}

std::unique_ptr<search::SearchIndex> buildOf(const std::string& path, search::SearchIndex::FormsMaker maker) {
    std::atomic<bool> stop{false};
    return search::BuildIndexOfFile(path, stop, std::move(maker));
}

void rewriteCardText(const std::string& path, const std::string& text) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE Fulls SET \"Desc\" = '" + text + "' WHERE card_index = 2";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(IndexBuild, PassesFindWhatAPlainBuildFinds) {
    testing_support::TempDir dir;
    const std::string path = fixtures::writeCardDatabase(dir, fixtures::kWordForms);
    search::WordForms forms;
    search::SearchIndex plain(forms);
    {
        db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
        search::SqliteTableReader reader(database);
        plain.Add(search::ReadCardTexts(reader));
    }
    CountedForms counted;
    std::unique_ptr<search::SearchIndex> passes = buildOf(path, counted.maker());
    ASSERT_TRUE(passes);
    EXPECT_EQ(answers(*passes), answers(plain));
    // The same from texts read at once (a Jet database's, through the
    // program's connection), which go as they are indexed.
    {
        db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
        search::SqliteTableReader reader(database);
        std::vector<search::CardText> texts = search::ReadCardTexts(reader);
        std::atomic<bool> stop{false};
        const auto fromTexts = search::BuildIndex(texts, stop);
        ASSERT_TRUE(fromTexts);
        EXPECT_EQ(answers(*fromTexts), answers(plain));
        EXPECT_EQ(wordTable(*fromTexts), wordTable(*passes));
        EXPECT_TRUE(texts.empty());
    }
    EXPECT_EQ(passes->Size(), plain.Size());
    const auto highlight = passes->MatchedForms(search::ParseQuery("летающий -яд огнекрыл*"));
    EXPECT_EQ(highlight.words, plain.MatchedForms(search::ParseQuery("летающий -яд огнекрыл*")).words);
    EXPECT_TRUE(highlight.words.count("летающих"));
    // The forms of the learning pass are gone; the texts' words need none.
    const int afterBuild = *counted.made;
    passes->Find("летают героя");
    EXPECT_EQ(*counted.made, afterBuild);
}

TEST(IndexBuild, EveryWordOfTheSampleGetsTheTokensWordFormsGivesIt) {
    // The learning pass makes new forms every 300 words, each loading only
    // the dictionary's lines its words need: whatever the forms, each
    // word's tokens are those of forms holding the whole dictionary.
    search::WordForms reference(search::Method::LemmasAndStems, search::WordForms::kAffix,
                                search::WordForms::kDictionary, search::Holding::Whole);
    db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(RALDORIA_SAMPLE_DB);
    search::SqliteTableReader reader(database);
    search::CardTextReader cards(reader);
    search::SearchIndex index(search::SearchIndex::SystemForms());
    for (const search::KeyRange& slice : cards.Slices(500)) index.NoteWords(cards.Read(slice));
    index.LearnWords([] { return std::make_unique<search::WordForms>(); }, 300);
    const auto table = wordTable(index);
    ASSERT_GT(table.size(), 1000u);
    EXPECT_EQ(table.size(), index.DistinctWords());
    std::size_t differing = 0;
    for (const auto& [word, tokens] : table)
        if (tokens != reference.Tokens(word)) ++differing;
    EXPECT_EQ(differing, 0u);
}

TEST(IndexBuild, AStopOnTheWayGivesNoIndex) {
    testing_support::TempDir dir;
    const std::string path = fixtures::writeCardDatabase(dir, fixtures::kWordForms);
    std::atomic<bool> stop{true};
    EXPECT_EQ(search::BuildIndexOfFile(path, stop), nullptr);
}

class IndexCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = fixtures::writeCardDatabase(dir, fixtures::kWordForms);
        other = fixtures::writeCardDatabase(dir, fixtures::kWordForms, "Other.mdb");
        rewriteCardText(other, "Герой болот: жалит врагов.");
    }
    void TearDown() override { platform::SetProductVersion(std::nullopt); }

    // Builds the database's index and caches it.
    std::unique_ptr<search::SearchIndex> buildAndSave(const search::IndexCache& cache, const std::string& path) {
        auto index = buildOf(path, search::SearchIndex::SystemForms());
        const auto key = cache.KeyFor(path);
        EXPECT_TRUE(key);
        EXPECT_TRUE(cache.Save(*index, *key));
        return index;
    }
    std::unique_ptr<search::SearchIndex> load(const search::IndexCache& cache, const std::string& path) {
        const auto key = cache.KeyFor(path);
        return key ? cache.Load(*key, search::SearchIndex::SystemForms()) : nullptr;
    }

    testing_support::TempDir dir;
    std::string database, other;
    fs::path folder = dir.path() / "cache" / "raldoria";
};

TEST_F(IndexCacheTest, AFreshCacheGivesTheWholeIndexBackWithoutTheDictionary) {
    search::IndexCache cache(folder);
    const auto built = buildAndSave(cache, database);
    const auto key = cache.KeyFor(database);
    ASSERT_TRUE(key);
    ASSERT_EQ(cache.FilesOf(*key).size(), 1u);
    EXPECT_EQ(cache.FilesOf(*key)[0].parent_path(), folder);
    CountedForms counted;
    const auto loaded = cache.Load(*key, counted.maker());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(answers(*loaded), answers(*built));
    EXPECT_EQ(wordTable(*loaded), wordTable(*built));
    EXPECT_EQ(loaded->Size(), built->Size());
    EXPECT_EQ(loaded->MatchedForms(search::ParseQuery("летать")).words,
              built->MatchedForms(search::ParseQuery("летать")).words);
    // Every word above is one of the texts' but "дракон": forms made once
    // for it, and only for it.
    EXPECT_EQ(*counted.made, 1);
    // Written beside its place and renamed into it: nothing else is left.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    EXPECT_EQ(files, cache.FilesOf(*key));
}

// The conditions' tables and the words typo suggestions are taken from
// come back with the index: on the sample, a loaded index answers every
// kind of condition, names what it did not understand, and suggests the
// same corrections as the index it was saved from.
TEST_F(IndexCacheTest, ConditionsAndSuggestionsAnswerTheSameOnALoadedIndex) {
    search::IndexCache cache(folder);
    const auto built = buildAndSave(cache, RALDORIA_SAMPLE_DB);
    const auto loaded = load(cache, RALDORIA_SAMPLE_DB);
    ASSERT_TRUE(built);
    ASSERT_TRUE(loaded);
    const char* const conditions[] = {"стихия:пламя", "стихия:плам", "набор:пробуждение", "редкость:легендарные",
                                      "цена:3", "цена<=3 жизнь>=5", "жизнь>5", "золото>=2", "ходы<2",
                                      "герой:да", "местность:нет", "-стихия:пламя огонь",
                                      "(тип:герой OR тип:местность) -цена>4", "полёт OR уклонение",
                                      "цвет:красный огонь", "стихия:'; DROP TABLE card_values; --"};
    for (const char* query : conditions) {
        SCOPED_TRACE(query);
        const search::SearchIndex::Result fromBuilt = built->Search(query);
        const search::SearchIndex::Result fromLoaded = loaded->Search(query);
        EXPECT_EQ(fromLoaded.keys, fromBuilt.keys);
        EXPECT_EQ(fromLoaded.Note(), fromBuilt.Note());
    }
    EXPECT_EQ(built->Search("стихия:пламя").keys.value_or(Keys{}).size(), 28u);
    EXPECT_FALSE(built->Search("цвет:красный огонь").Note().empty());

    EXPECT_EQ(loaded->Terms(), built->Terms());
    search::Suggestions fromBuilt(*built), fromLoaded(*loaded);
    fromLoaded.Prepare();
    for (const char* query : {"саламанда", "bcrhf", "gjk`n", "огнекрл", "бегемот"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(fromLoaded.For(query), fromBuilt.For(query));
    }
    EXPECT_FALSE(fromBuilt.For("саламанда").empty());
    EXPECT_EQ(fromLoaded.For("bcrhf"), (std::vector<search::Correction>{{search::CorrectionKind::Layout, "искра"}}));
}

TEST_F(IndexCacheTest, ALoadedIndexOutlivesItsFileBeingReplaced) {
    search::IndexCache cache(folder);
    buildAndSave(cache, database);
    const auto loaded = load(cache, database);
    ASSERT_TRUE(loaded);
    const fs::path first = cache.FilesOf(*cache.KeyFor(database))[0];
    // Another run saves the index again (a new file renamed into place, the
    // old one removed), then the folder is emptied.
    auto again = buildOf(database, search::SearchIndex::SystemForms());
    search::CardText extra;
    extra.key = 99;
    extra.name = "Новая карта";
    again->Add({extra});  // other bytes: a file of another name
    ASSERT_TRUE(cache.Save(*again, *cache.KeyFor(database)));
    EXPECT_FALSE(fs::exists(first));
    fs::remove_all(folder);
    EXPECT_EQ(loaded->Find("летают"), (Keys{1, 4}));
    EXPECT_EQ(loaded->Find("врагов"), (Keys{2, 3}));
}

TEST_F(IndexCacheTest, AChangedDatabaseIsBuiltAgain) {
    search::IndexCache cache(folder);
    buildAndSave(cache, database);
    const auto before = fs::last_write_time(database);
    const auto size = fs::file_size(database);
    // The same size and time as before, another text: only the content
    // tells the change.
    rewriteCardText(database, "Герой болот: травит врагов.");
    fs::last_write_time(database, before);
    ASSERT_EQ(fs::file_size(database), size);
    EXPECT_EQ(load(cache, database), nullptr);
    // Built again and cached, it is the new text that is found.
    buildAndSave(cache, database);
    const auto loaded = load(cache, database);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Find("травит"), Keys{2});
    EXPECT_EQ(loaded->Find("отравляет"), Keys{});
}

TEST_F(IndexCacheTest, ADamagedFileIsNeverUsed) {
    search::IndexCache cache(folder);
    buildAndSave(cache, database);
    const fs::path file = cache.FilesOf(*cache.KeyFor(database)).at(0);
    const std::string whole = testing_support::readFile(file.string());
    ASSERT_GT(whole.size(), 8192u);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    // A byte of a word inside a value: SQLite reads it as it is, only the
    // content's hash tells.
    std::string flipped = whole;
    const std::size_t word = whole.find("разбег");
    ASSERT_NE(word, std::string::npos);
    flipped[word + 1] = static_cast<char>(flipped[word + 1] ^ 0x01);
    std::string garbage(whole.size(), '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) >> 3);
    const Damage damages[] = {
        {"truncated to half", whole.substr(0, whole.size() / 2)},
        {"truncated to its header", whole.substr(0, 100)},
        {"empty", ""},
        {"garbage", garbage},
        {"garbage after an SQLite header", whole.substr(0, 100) + garbage.substr(100)},
        {"one byte changed", flipped},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        testing_support::writeFile(file.string(), damage.bytes);
        std::unique_ptr<search::SearchIndex> loaded;
        EXPECT_NO_THROW(loaded = load(cache, database));
        EXPECT_EQ(loaded, nullptr);
    }
    // The next save puts a whole file in its place.
    buildAndSave(cache, database);
    EXPECT_TRUE(load(cache, database));
}

TEST_F(IndexCacheTest, AFileOfAnotherDatabaseProgramOrDictionaryIsForeign) {
    search::IndexCache cache(folder);
    buildAndSave(cache, other);
    // Another database's file put in this one's place, its hash and all.
    const fs::path others = cache.FilesOf(*cache.KeyFor(other)).at(0);
    const std::string hash = others.filename().string().substr(others.filename().string().size() - 22, 16);
    const fs::path file = folder / ("index-" + cache.KeyFor(database)->name + "-" + hash + ".index");
    fs::copy_file(others, file);
    ASSERT_EQ(cache.FilesOf(*cache.KeyFor(database)), std::vector<fs::path>{file});
    EXPECT_EQ(load(cache, database), nullptr);
    fs::remove(file);

    buildAndSave(cache, database);
    ASSERT_TRUE(load(cache, database));
    // Another version of the program.
    platform::SetProductVersion(platform::ParseVersion("99.1"));
    EXPECT_EQ(load(cache, database), nullptr);
    platform::SetProductVersion(std::nullopt);
    // Another dictionary: the same folder, the tokens' source changed.
    const fs::path dictionary = dir.path() / "ru_RU.dic";
    testing_support::writeFile(dictionary.string(), "1\nслово\n");
    search::IndexCache withDictionary(folder, {dictionary});
    buildAndSave(withDictionary, database);
    ASSERT_TRUE(load(withDictionary, database));
    testing_support::writeFile(dictionary.string(), "2\nслово\nдело\n");
    EXPECT_EQ(load(withDictionary, database), nullptr);
    // Each database keeps a file of its own.
    EXPECT_NE(cache.KeyFor(database)->name, cache.KeyFor(other)->name);
    EXPECT_NE(cache.KeyFor(database)->seal, cache.KeyFor(other)->seal);
}

TEST_F(IndexCacheTest, AFolderThatCannotBeWrittenIsNoCache) {
    // Below a plain file: no folder can be made there, whoever runs this.
    testing_support::writeFile(dir.file("plain"), "x");
    search::IndexCache cache(dir.path() / "plain" / "raldoria");
    const auto index = buildOf(database, search::SearchIndex::SystemForms());
    const auto key = cache.KeyFor(database);
    ASSERT_TRUE(key);
    bool saved = true;
    EXPECT_NO_THROW(saved = cache.Save(*index, *key));
    EXPECT_FALSE(saved);
    EXPECT_EQ(load(cache, database), nullptr);
    // No folder at all (no home): no key, so nothing is tried.
    EXPECT_FALSE(search::IndexCache(fs::path()).KeyFor(database));
}

TEST_F(IndexCacheTest, TheDatabaseIsOnlyRead) {
    const std::string bytes = testing_support::readFile(database);
    const auto time = fs::last_write_time(database);
    search::IndexCache cache(folder);
    buildAndSave(cache, database);
    ASSERT_TRUE(load(cache, database));
    EXPECT_EQ(testing_support::readFile(database), bytes);
    EXPECT_EQ(fs::last_write_time(database), time);
    for (const char* beside : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(database + beside)) << beside;
}

TEST_F(IndexCacheTest, TheMostRecentlyUsedFilesAreKept) {
    search::IndexCache cache(folder);
    const auto index = buildOf(database, search::SearchIndex::SystemForms());
    // A temporary file of a run that ended mid-write, long ago.
    fs::create_directories(folder);
    const fs::path abandoned = folder / "index-0000000000000000.index.4711.tmp";
    testing_support::writeFile(abandoned.string(), "half");
    fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::hours(2));
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < search::IndexCache::kKept + 3; ++i) {
        search::IndexCache::Key key = *cache.KeyFor(database);
        key.name = "database" + std::to_string(i);  // as if of another database
        ASSERT_TRUE(cache.Save(*index, key));
        ASSERT_EQ(cache.FilesOf(key).size(), 1u);
        files.push_back(cache.FilesOf(key)[0]);
        fs::last_write_time(files.back(), fs::file_time_type::clock::now() - std::chrono::minutes(100 - i));
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fs::exists(files[i]), i + search::IndexCache::kKept >= files.size());
        kept += fs::exists(files[i]);
    }
    EXPECT_EQ(kept, search::IndexCache::kKept);
    EXPECT_FALSE(fs::exists(abandoned));
}

TEST(IndexCacheFolder, FollowsXdgCacheHome) {
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CACHE_HOME", "/var/cache/player", 1);
    EXPECT_EQ(search::IndexCache::DefaultFolder(), fs::path("/var/cache/player/raldoria"));
    setenv("XDG_CACHE_HOME", "relative/cache", 1);  // not absolute: ignored
    EXPECT_EQ(search::IndexCache::DefaultFolder(), fs::path("/home/player/.cache/raldoria"));
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(search::IndexCache::DefaultFolder(), fs::path("/home/player/.cache/raldoria"));
    unsetenv("HOME");
    EXPECT_EQ(search::IndexCache::DefaultFolder(), fs::path());
    savedXdg ? setenv("XDG_CACHE_HOME", xdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(ContentHash, EveryByteCountsAtItsPlace) {
    auto hashOf = [](const std::vector<std::string>& pieces) {
        search::ContentHash hash;
        for (const std::string& piece : pieces) hash.Add(piece);
        return hash.Value();
    };
    const std::string block(64, 'a'), other(64, 'b');
    // The same bytes in pieces of any size give the same hash.
    EXPECT_EQ(hashOf({block + other}), hashOf({block.substr(0, 5), block.substr(5) + other.substr(0, 40), other.substr(40)}));
    // Blocks swapped, a byte moved, a byte added, an empty tail.
    EXPECT_NE(hashOf({block + other}), hashOf({other + block}));
    EXPECT_NE(hashOf({"ab"}), hashOf({"ba"}));
    EXPECT_NE(hashOf({block}), hashOf({block + '\0'}));
    EXPECT_NE(hashOf({""}), hashOf({std::string(1, '\0')}));
    // Every single byte changed anywhere in 100 bytes changes the hash.
    const std::string text(100, 'x');
    const auto base = hashOf({text});
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string changed = text;
        changed[i] = 'y';
        EXPECT_NE(hashOf({changed}), base) << i;
    }
}

// The indexer, run as the program runs it: the index it caches is the one
// a build in the program gives; what it cannot do it says, and caches
// nothing.
TEST(Indexer, CachesTheIndexTheProgramWouldBuild) {
    testing_support::TempDir dir;
    const std::string database = fixtures::writeCardDatabase(dir, fixtures::kWordForms);
    const std::string folder = dir.file("cache");
    auto run = [](const std::vector<std::string>& args) {
        std::string command = "'" RALDORIA_INDEXER "'";
        for (const std::string& a : args) command += " '" + a + "'";
        const int status = std::system((command + " 2>/dev/null").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The index is sealed as this program's (the test's), not the indexer's.
    ASSERT_EQ(run({database, folder, search::IndexCache::RunningProgram().string()}), 0);
    const search::IndexCache cache(folder);
    const auto key = cache.KeyFor(database);
    ASSERT_TRUE(key);
    EXPECT_EQ(cache.FilesOf(*key).size(), 1u);
    const auto loaded = cache.Load(*key, search::SearchIndex::SystemForms());
    ASSERT_TRUE(loaded);
    const auto built = buildOf(database, search::SearchIndex::SystemForms());
    EXPECT_EQ(answers(*loaded), answers(*built));
    EXPECT_EQ(wordTable(*loaded), wordTable(*built));
    // The typo suggestions' tables are cached with it.
    search::Suggestions restored(*loaded), prepared(*built);
    EXPECT_TRUE(restored.Restore());
    for (const char* word : {"огон", "ветр", "пса", "саламанда"})
        EXPECT_EQ(restored.NearestWords(word), prepared.NearestWords(word)) << word;

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    testing_support::writeFile(dir.file("file"), "not a folder");
    const Case failing[] = {
        {{dir.file("missing.mdb"), dir.file("cache2"), RALDORIA_INDEXER}, 1},  // no database
        {{database, dir.file("file") + "/cache", RALDORIA_INDEXER}, 1},        // the cache cannot be written
        {{database, dir.file("cache2")}, 2},
    };
    for (const Case& c : failing) {
        EXPECT_EQ(run(c.args), c.status) << c.args[0];
        EXPECT_FALSE(fs::exists(dir.file("cache2")));
    }
}

}  // namespace
