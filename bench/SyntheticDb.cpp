/*
 * Fills a new SQLite card database with made-up data: the word pools give names, rules texts and
 * stories, the helpers join them, and a small writer class puts the rows into the file. A name
 * table's keys are the positions in its pool counted from 1, and the cards draw their references
 * from the same ranges, so pool and key cannot drift apart. Each choice comes from one Random
 * seeded from the options, so a draw added or taken out changes the values after it. The rows go
 * to a temporary file, which takes the wanted name only after the commit, the foreign-key check
 * and the compacting have gone through.
 */
#include "SyntheticDb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synthetic {
namespace {

// ------------------------------------------------------------ word material
// Every word below is ours; the proper names are built from invented
// syllables, so no name of the catalogue belongs to anything else.

const std::vector<std::string> kOnsets = {"Ар", "Бер", "Вел", "Гар", "Дор", "Жа", "Зор", "Ил", "Кар", "Лу",
                                          "Мор", "Нар", "Ор", "Пел", "Рад", "Сув", "Тар", "Ул", "Фер", "Хал",
                                          "Цер", "Шан", "Эр", "Яр", "Вис", "Грем", "Дал", "Кен", "Мир", "Тол"};
const std::vector<std::string> kMiddles = {"а", "е", "и", "о", "у", "ан", "ен", "ор", "ал", "ир",
                                           "ам", "ус", "ев", "ин", "от", "ер", "ад", "ол", "ем", "ав"};
// Each coda ends in a consonant, so that adding "а" gives the genitive used in card and set names,
// and "ов", "ова", "ин" or "ина" gives a surname.
const std::vector<std::string> kCodas = {"даш", "рик", "вен", "гор", "мир", "тан", "лин", "нор", "ват", "зем",
                                         "рак", "мон", "дер", "хас", "вир", "лот", "сан", "бор", "тис", "ган"};

// Adjective stems whose forms end in -ый, -ая.
const std::vector<std::string> kAdjectives = {"Огненн", "Ржав",   "Каменн", "Сумрачн", "Горд",    "Быстр",
                                              "Стар",   "Бел",    "Сер",    "Мёртв",   "Медн",    "Пепельн",
                                              "Звёздн", "Туманн", "Лунн",   "Солнечн", "Железн",  "Болотн",
                                              "Верн",   "Смел",   "Хмур",   "Мудр",    "Призрачн", "Лих"};
// Kept apart from the feminine nouns because the noun decides the adjective's ending: "ый" goes
// with this pool, "ая" with the next.
const std::vector<std::string> kNounsMasculine = {"страж",   "кузнец", "плясун",  "охотник", "сокол",   "волк",
                                                  "жрец",    "голем",  "дракон",  "лучник",  "шаман",   "рыцарь",
                                                  "странник", "вестник", "ящер",  "мечник",  "пророк",  "следопыт",
                                                  "великан", "змей",   "кочевник", "ворон",  "травник", "знаменосец"};
const std::vector<std::string> kNounsFeminine = {"жрица",  "ведьма", "пантера", "змея",  "ласка",    "сова",
                                                 "воительница", "целительница", "стража", "гадалка", "рысь", "химера",
                                                 "дева",   "лиса",   "сирена",  "буря",  "искра",    "тень"};
const std::vector<std::string> kTitles = {"владыка", "хранитель", "мастер", "повелитель", "вожак",
                                          "страж",   "защитник",  "голос",  "сын",        "дочь"};
const std::vector<std::string> kFirstNamesMale = {"Глеб",  "Илья",   "Матвей", "Тимофей", "Фёдор", "Олег",
                                                  "Роман", "Степан", "Игорь",  "Савва",   "Лев",   "Борис"};
const std::vector<std::string> kFirstNamesFemale = {"Анна",  "Дарья", "Ксения", "Полина", "Яна",  "Вера",
                                                    "Мария", "Алёна", "Ульяна", "Зоя",    "Нина", "Лидия"};

// The order of these pools is data: an entry at position i is written with key i + 1, and cards
// refer to it by that number. Moving an entry gives its key another meaning.
const std::vector<std::string> kElements = {"Пламя", "Волна", "Чаща", "Камень", "Ветер", "Сумрак", "Иней"};
// Cards draw their rarity as a literal 1 to 4 and not from this pool's size, so a fifth name here
// would stay unused until that draw is changed too.
const std::vector<std::string> kRarities = {"Обычная", "Необычная", "Редкая", "Легендарная"};
const std::vector<std::string> kAreas = {"Степь", "Лес", "Горы", "Топи", "Побережье", "Пустошь", "Ледник", "Руины"};
const std::vector<std::string> kArtefacts = {"Оружие", "Доспех", "Амулет", "Жезл", "Реликвия", "Знамя", "Свиток"};
const std::vector<std::string> kGhosts = {"Призрак", "Тень", "Дух стихии", "Морок"};
const std::vector<std::string> kHeroes = {"Полководец", "Чародей",  "Странник",   "Владыка",
                                          "Следопыт",   "Отшельник", "Знаменосец", "Вещунья"};
struct Symbiote {
    const char* name;
    const char* text;
};
const std::vector<Symbiote> kSymbiotes = {
    {"Наездник", "Садится верхом на дружественное существо; пока едет, они передвигаются вместе, как одна карта."},
    {"Лоза", "Прирастает к дружественному существу и подпитывает его жизнью."},
    {"Паразит", "Цепляется к вражескому существу и понемногу отнимает у него жизнь."},
    {"Носитель", "Может везти на себе одного симбионта-наездника; вдвоём они считаются одной картой."},
    {"Панцирь", "Облегает дружественное существо и принимает на себя первое ранение в каждом ходу."},
    {"Светляк", "Сидит на плече у дружественного существа и открывает ему скрытые карты рядом."},
};

// Ability sentences of a card's description; '#' is a small number.
const std::vector<std::string> kAbilities = {
    "Когда входит в игру, наносит # ранения выбранному существу противника.",
    "В начале вашего хода может дать соседнему дружественному существу +# к среднему удару до конца хода.",
    "Уклонение. Не получает ранений от местностей и карт своей стихии.",
    "Когда погибает, наносит по # ранению всем соседним существам, своим и чужим.",
    "Может атаковать существо, стоящее в # клетках от него, если между ними нет стены.",
    "Пока стоит на местности своей стихии, получает +# к жизни.",
    "Один раз за ход может переместить дружественного симбионта на соседнее существо.",
    "Существа противника в соседних клетках получают -# к сильному удару.",
    "Нельзя атаковать, пока рядом с ним стоит другое дружественное существо.",
    "Когда атакует героя, наносит на # ранения больше.",
    "В конце вашего хода восстанавливает # жизни себе и одному соседнему существу.",
    "Может сбросить одну карту из руки, чтобы взять две новые.",
    "Если в вашей колоде больше карт, чем у противника, получает +# к движению.",
    "Артефакты противника в соседних клетках не действуют.",
};
// Pieces of the card's text (its story); joined into one or two sentences.
const std::vector<std::string> kStoryStarts = {
    "Говорят, что", "Старики шепчут, что", "В летописях сказано, что", "Никто уже не помнит, когда",
    "С тех пор как пала застава,", "Каждую весну", "Даже в самую долгую ночь", "По ту сторону перевала",
};
const std::vector<std::string> kStoryEnds = {
    "он не проиграл ни одного поединка.", "её песню слышно за три долины.", "камни здесь помнят каждый шаг.",
    "огонь горит без дров и без ветра.", "дорогу находят только те, кто не ищет.", "вода несёт чужие голоса.",
    "ни один отряд не вернулся назад целиком.", "ветер приносит запах пепла и мёда.",
};
const std::vector<std::string> kQuotes = {
    "«Молот и наковальня — вот и вся моя молитва».", "«Сначала слушай землю, потом меч».",
    "«Кто считает шаги, тот не дойдёт».", "«Мы уходим, но тропа остаётся».",
    "«Не буди то, что спит под корнями».", "«Свет не спрашивает, чей это дом».",
};
// Here '#' stands for the card's name, not for a number. Each sentence holds one '#', as only the
// first one is replaced.
const std::vector<std::string> kQuestions = {
    "Получает ли # ранение, если рядом погибло его собственное существо?",
    "Может ли # атаковать существо, стоящее за стеной?",
    "Действует ли способность карты # на симбионтов?",
    "Можно ли сыграть # в тот же ход, когда погиб герой?",
    "Считается ли # существом своей стихии, если стоит на чужой местности?",
    "Что происходит, если # и существо противника погибают одновременно?",
    "Суммируется ли бонус карты # с бонусом артефакта?",
};
// Answers are drawn independently of the questions, so their order here pairs them with nothing.
const std::vector<std::string> kAnswers = {
    "Нет. Способность действует только на существа противника, а свои карты она не затрагивает.",
    "Да. Стена закрывает передвижение, но не эту атаку, если расстояние не больше указанного.",
    "Да, если симбионт уже сидит на существе; одинокий симбионт способностью не затрагивается.",
    "Нет. Сначала разыгрывается гибель героя целиком, а новая карта входит в игру только в следующий ход.",
    "Да. Стихия карты не меняется от местности, меняются только её бонусы.",
    "Обе карты погибают, а их способности срабатывают в порядке хода: сначала у того, чей сейчас ход.",
    "Да. Бонусы разных карт складываются; два одинаковых бонуса одной карты — нет.",
};

// Set names: one of these, then an invented name in the genitive.
const std::vector<std::string> kSetHeads = {"Курганы", "Берега", "Пробуждение", "Корона", "Тени", "Врата",
                                            "Эпоха", "Сказания", "Пепел", "Зов", "Осколки", "Рассвет"};

// Starts at II because the first use of a set name carries no numeral.
const char* kRoman[] = {"II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

// ----------------------------------------------------------------- helpers

template <class T>
const T& pick(Random& random, const std::vector<T>& pool) {
    // The pool must not be empty, since the draw needs at least one index to choose from. The
    // reference points into the pool itself, so it holds as long as the pool does.
    return pool[static_cast<size_t>(random.below(static_cast<int>(pool.size())))];
}

// Raises the first letter by table, because a Cyrillic letter takes two bytes in UTF-8 and the
// byte-wise toupper cannot change it.
std::string capitalised(const std::string& word) {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"с", "С"}, {"к", "К"}, {"п", "П"}, {"о", "О"}, {"в", "В"}, {"ж", "Ж"}, {"г", "Г"}, {"д", "Д"},
        {"л", "Л"}, {"ш", "Ш"}, {"р", "Р"}, {"т", "Т"}, {"я", "Я"}, {"м", "М"}, {"ч", "Ч"}, {"х", "Х"},
        {"з", "З"}, {"б", "Б"}, {"н", "Н"}, {"и", "И"}, {"ц", "Ц"}, {"ф", "Ф"}, {"е", "Е"}, {"а", "А"},
        {"у", "У"}, {"э", "Э"}, {"ю", "Ю"}, {"щ", "Щ"}, {"ё", "Ё"}, {"й", "Й"}};
    // Compares whole letters, not bytes: "кузнец" matches "к" and becomes "К" followed by "узнец".
    for (const auto& [low, upper] : pairs)
        if (word.compare(0, low.size(), low) == 0) return upper + word.substr(low.size());
    // A word that begins with none of the listed letters, or an empty one, comes back unchanged.
    return word;
}

// An invented proper name of two or three syllables: "Ардаш", "Велорик".
std::string properName(Random& random) {
    // With 30 onsets, 20 middles and 20 codas there are at most 600 short and 12000 long names, so
    // repeats are to be expected in a large database; a caller that needs unique names has to
    // check for them.
    std::string name = pick(random, kOnsets);
    if (random.chance(60)) name += pick(random, kMiddles);
    name += pick(random, kCodas);
    return name;
}

// An adjective and a noun that agree: "Огненный плясун", "Лунная сова".
std::string adjectiveNoun(Random& random) {
    // One draw settles the gender for both the ending and the noun, so the two always agree.
    bool feminine = random.chance(40);
    return pick(random, kAdjectives) + (feminine ? "ая " : "ый ") +
           (feminine ? pick(random, kNounsFeminine) : pick(random, kNounsMasculine));
}

// The draw gives 0 to 5 and the last branch takes both 4 and 5, so the adjective-and-noun form is
// twice as likely as each of the others. Names are not checked for repeats.
std::string cardName(Random& random) {
    switch (random.below(6)) {
    case 0:  // Ардаш, владыка Тарвена
        return properName(random) + ", " + pick(random, kTitles) + " " + properName(random) + "а";
    case 1:  // Кузнец из Горнила
        return capitalised(pick(random, kNounsMasculine)) + " из " + properName(random) + "а";
    case 2:  // Искра-саламандра
        return properName(random) + "-" + pick(random, kNounsFeminine);
    case 3:  // Велорик
        return properName(random);
    default:  // Огненный плясун
        return adjectiveNoun(random);
    }
}

// The sentence with its '#' (if any) replaced by `value`.
std::string filled(const std::string& sentence, const std::string& value) {
    // Replaces the first '#' only and does not look at the inserted value again, so a '#' inside a
    // name would stay as it is.
    size_t at = sentence.find('#');
    if (at == std::string::npos) return sentence;
    return sentence.substr(0, at) + value + sentence.substr(at + 1);
}

std::string withNumber(Random& random, const std::string& sentence) {
    // The number is drawn even when the sentence has no '#', so each ability uses up the same
    // draws whichever sentence was picked.
    return filled(sentence, std::to_string(random.between(1, 3)));
}

std::string description(Random& random) {
    std::string text;
    // The sentences are picked independently, so a description may hold the same ability twice,
    // perhaps with another number.
    int sentences = random.between(1, 3);
    for (int i = 0; i < sentences; ++i) {
        if (i) text += ' ';
        text += withNumber(random, pick(random, kAbilities));
    }
    return text;
}

std::string story(Random& random) {
    // Either a quote alone, or a start and an end joined into one sentence, to which a quote may
    // be added.
    if (random.chance(30)) return pick(random, kQuotes);
    std::string text = pick(random, kStoryStarts) + " " + pick(random, kStoryEnds);
    if (random.chance(35)) text += " " + pick(random, kQuotes);
    return text;
}

std::string question(Random& random, const std::string& name) {
    return filled(pick(random, kQuestions), name);
}

// Numbers outside 2 to 10 fall back to digits: 2 gives kRoman[0], "II"; 10 gives kRoman[8], "X";
// 11 gives "11".
std::string roman(int n) { return n >= 2 && n <= 10 ? kRoman[n - 2] : std::to_string(n); }

// ------------------------------------------------------------- the writer

class Writer {
public:
    explicit Writer(const std::string& path) : path_(path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail("cannot create the file");
        exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
    }
    ~Writer() {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones. When an insert throws, this runs before the caller's catch block, so
        // the file is closed by the time it is removed.
        for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    // A copy would finalize the same statements and close the same connection a second time.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is copied before sqlite3_free releases SQLite's buffer. The SQL may hold
            // several statements; the first that fails ends the run.
            std::string message = error ? error : "error";
            sqlite3_free(error);
            throw std::runtime_error(path_ + ": " + message);
        }
    }

    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) fail(sql);
        // The destructor finalizes it, so callers must not.
        statements_.push_back(s);
        return s;
    }

    // Binds the values in order (whole numbers, texts, or null for an
    // empty optional text) and runs the statement.
    struct Value {
        Value(int v) : isText(false), number(v) {}
        // Keeps the address only. A temporary string in the braced list lives until the insert
        // call is over, but a Value kept longer would dangle. Literals have to be wrapped in
        // std::string, since the compiler does not chain two conversions from const char* to
        // Value.
        Value(const std::string& t) : isText(true), text(&t) {}
        bool isText;
        int number = 0;
        const std::string* text = nullptr;
    };
    void insert(sqlite3_stmt* s, std::initializer_list<Value> values) {
        // SQLite numbers its parameters from 1.
        int i = 1;
        for (const Value& v : values) {
            // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, which holds
            // because the row is stepped before this call returns. Give exactly one value per
            // placeholder: one too many fails at the bind, while one too few would reuse the
            // previous row's binding, whose text may be gone.
            int rc = v.isText ? sqlite3_bind_text(s, i, v.text->c_str(), static_cast<int>(v.text->size()), SQLITE_STATIC)
                              : sqlite3_bind_int(s, i, v.number);
            if (rc != SQLITE_OK) fail("bind");
            ++i;
        }
        if (sqlite3_step(s) != SQLITE_DONE) fail("insert");
        // Makes the statement ready for the next row. The old bindings stay, and the next call
        // replaces them before it steps.
        sqlite3_reset(s);
    }

    void finish() {
        // The commit comes first because VACUUM cannot run inside a transaction.
        exec("COMMIT");
        sqlite3_stmt* check = prepare("PRAGMA foreign_key_check");
        if (sqlite3_step(check) == SQLITE_ROW) throw std::runtime_error(path_ + ": a foreign key finds no row");
        exec("VACUUM");
    }

private:
    // Reads the connection's latest error, so it must be called before any other SQLite call on
    // it. The handle is null when SQLite could not even allocate a connection.
    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error(path_ + ": " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "no database"));
    }
    std::string path_;
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// One card's values, kept so that a reprint can copy them.
struct Card {
    std::string name, desc, text, costStr;
    // In area, artefact, ghost, hero and symb, -1 refers to the "нет" row that those tables hold
    // under key -1.
    int element, type, cost, life, move, ld, ad, sd, area, artefact, ghost, hero, symb;
    // The flags are written in array order to the columns U, DA, DoS, UoR, DoM and DoT.
    int flags[6], r;
};

// Draws one new card; heroes is the highest hero key that may be used. Rarity, set, number, image
// and author are left out because they belong to a printing, and a reprint draws them anew.
Card newCard(Random& random, int heroes) {
    Card c{};
    c.name = cardName(random);
    c.element = random.between(1, static_cast<int>(kElements.size()));
    // Keys of the Type table: 1 is "Серебро", 2 is "Золото".
    c.type = random.chance(30) ? 2 : 1;
    // Costs cluster low: silver 1..10, gold 1..8.
    int top = c.type == 1 ? 10 : 8;
    c.cost = std::min(top, 1 + random.below(4) + random.below(4));
    c.costStr = std::to_string(c.cost);
    // A card is an area, an artefact or a creature, never two of them: the artefact is drawn only
    // when no area was, and ghost, hero and symb only for a creature. These three do not exclude
    // each other.
    c.area = random.chance(5) ? random.between(1, static_cast<int>(kAreas.size())) : -1;
    c.artefact = c.area == -1 && random.chance(8) ? random.between(1, static_cast<int>(kArtefacts.size())) : -1;
    bool creature = c.area == -1 && c.artefact == -1;
    c.ghost = creature && random.chance(6) ? random.between(1, static_cast<int>(kGhosts.size())) : -1;
    c.hero = creature && random.chance(4) ? random.between(1, heroes) : -1;
    c.symb = creature && random.chance(5) ? random.between(1, static_cast<int>(kSymbiotes.size())) : -1;
    c.life = creature ? random.between(1, 12) : 0;
    // The second chance is drawn only when the first fails. Zero never occurs here, while ld below
    // can be 0.
    c.move = random.chance(8) ? -2 : random.chance(4) ? -1 : random.between(1, 3);
    c.ld = random.chance(10) ? -1 : random.between(0, 3);
    c.ad = random.chance(10) ? -1 : random.between(1, 4);
    c.sd = random.chance(10) ? -1 : random.between(2, 6);
    for (int& f : c.flags) f = random.chance(9) ? 1 : 0;
    c.r = random.chance(7) ? random.between(1, 4) : 0;
    c.desc = description(random);
    c.text = story(random);
    return c;
}

}  // namespace

Summary WriteSyntheticDatabase(const Options& options) {
    // With at least one card the first set is never empty, so a later reprint always has a card to
    // copy.
    if (options.cards < 1) throw std::runtime_error("the card count must be at least 1");
    // The schema is opened before any file is touched, so a wrong path leaves the disk as it was.
    std::ifstream schemaIn(options.schemaFile, std::ios::binary);
    if (!schemaIn) throw std::runtime_error(options.schemaFile + ": cannot read the schema");
    std::stringstream schema;
    schema << schemaIn.rdbuf();

    // Beside the target, so that the rename at the end stays within one file system. A leftover
    // from an interrupted run is removed first, as SQLite would otherwise open it and add to it.
    const std::string temp = options.out + ".tmp";
    std::remove(temp.c_str());
    Random random(options.seed);
    Summary summary;
    const int n = options.cards;
    try {
        // Lives inside the try block so that the file is closed before it is renamed or removed.
        Writer w(temp);
        w.exec(schema.str());

        // Writes one table of keys and names, the keys counted from 1. Table and column names are
        // joined into the SQL because SQLite can bind values but not identifiers. withNone adds
        // the row -1, "нет", for tables that a card may leave without a choice.
        auto twoColumns = [&](const char* table, const char* key, const char* name,
                              const std::vector<std::string>& values, bool withNone) {
            sqlite3_stmt* s = w.prepare(std::string("INSERT INTO ") + table + " (" + key + ", " + name +
                                        ") VALUES (?, ?)");
            if (withNone) w.insert(s, {-1, std::string("нет")});
            for (size_t i = 0; i < values.size(); ++i) w.insert(s, {static_cast<int>(i + 1), values[i]});
        };

        // Sets: one per 250 cards, at least four; names unique.
        summary.sets = std::clamp(n / 250, 4, 400);
        std::vector<std::string> setNames;
        std::set<std::string> seen;
        while (static_cast<int>(setNames.size()) < summary.sets) {
            const std::string base = pick(random, kSetHeads) + " " + properName(random) + "а";
            std::string name = base;
            // Tries the bare name, then "II", "III" and so on, each time added to base, so
            // numerals never pile up. A clash draws nothing new from random, and the loop ends
            // because each numeral gives another name.
            for (int k = 2; !seen.insert(name).second; ++k) name = base + " " + roman(k);
            setNames.push_back(name);
        }
        twoColumns("Sets", "set_index", "set_name", setNames, false);
        twoColumns("Elements", "elem_index", "elem_name", kElements, false);
        twoColumns("Rarity", "rar_index", "rar_name", kRarities, false);
        twoColumns("Type", "type_index", "type_name", {"Серебро", "Золото"}, false);

        // Artists: one per 80 cards, at least ten.
        summary.authors = std::clamp(n / 80, 10, 600);
        std::vector<std::string> authors;
        for (int i = 0; i < summary.authors; ++i) {
            bool female = random.chance(50);
            std::string surname = properName(random);
            surname += female ? (random.chance(50) ? "ова" : "ина") : (random.chance(50) ? "ов" : "ин");
            authors.push_back((female ? pick(random, kFirstNamesFemale) : pick(random, kFirstNamesMale)) + " " +
                              surname);
        }
        twoColumns("Author", "author_index", "author_name", authors, false);
        // The tables from here on take the "нет" row, because newCard writes -1 for a card without
        // an area, artefact, ghost, hero or symbiote.
        twoColumns("Area", "area_index", "area_name", kAreas, true);
        twoColumns("Artef", "artef_index", "artef_name", kArtefacts, true);
        twoColumns("ghost", "ghost_index", "ghost_name", kGhosts, true);
        twoColumns("Heroes", "hero_index", "hero_name", kHeroes, true);
        {
            sqlite3_stmt* s = w.prepare("INSERT INTO Symbiotic (Symb_index, symb_name, SYmb_text) VALUES (?, ?, ?)");
            w.insert(s, {-1, std::string("нет"), std::string("Карта не вступает в симбиоз.")});
            for (size_t i = 0; i < kSymbiotes.size(); ++i)
                w.insert(s, {static_cast<int>(i + 1), std::string(kSymbiotes[i].name), std::string(kSymbiotes[i].text)});
        }

        // These four statements are prepared once and reused for every card, which saves parsing
        // the SQL for each row. The values are bound by position, so a column added here needs its
        // value at the same place in the insert below.
        sqlite3_stmt* cardsInsert = w.prepare(
            "INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, "
            "card_number, image) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        sqlite3_stmt* additInsert =
            w.prepare("INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (?, ?, ?, ?, ?, ?)");
        // Desc is quoted because DESC is an SQL keyword.
        sqlite3_stmt* fullsInsert = w.prepare(
            "INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, "
            "DoT, R, \"Desc\", Text) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        sqlite3_stmt* faqInsert = w.prepare("INSERT INTO FAQ (card_index, ask, ans) VALUES (?, ?, ?)");

        // Cards set by set, in equal shares; a reprint takes an earlier
        // card's name, game values and texts into a later set.
        std::vector<Card> printed;
        // Each card adds at most one entry, so n is enough and the vector never reallocates.
        printed.reserve(static_cast<size_t>(n));
        int index = 0;
        for (int set = 1; set <= summary.sets; ++set) {
            // The first n % sets sets take one card more: 1003 cards in 4 sets give 251, 251, 251
            // and 250. With fewer cards than sets, the last sets stay empty.
            int size = n / summary.sets + (set <= n % summary.sets ? 1 : 0);
            for (int k = 1; k <= size; ++k) {
                ++index;
                bool reprint = set > 1 && !printed.empty() && random.chance(12);
                // A reprint is a copy, so the entry in printed stays whole for further reprints.
                Card c = reprint ? printed[static_cast<size_t>(random.below(static_cast<int>(printed.size())))]
                                 : newCard(random, static_cast<int>(kHeroes.size()));
                if (reprint) ++summary.reprints;
                // Read as percentages, the nested chances give 50, 30, 15 and 5 for rarities 1 to
                // 4: 60 of the remaining 50 is 30, and 75 of the remaining 20 is 15.
                const int rarity = random.chance(50) ? 1 : random.chance(60) ? 2 : random.chance(75) ? 3 : 4;
                const std::string number = std::to_string(k) + "/" + std::to_string(size);
                char image[32];
                // Three digits with leading zeros, so 7 gives "img/007.gif"; the longest result
                // fits the buffer easily.
                std::snprintf(image, sizeof image, "img/%03d.gif", random.between(1, 159));
                w.insert(cardsInsert, {index, c.name, c.element, rarity, set, c.type, number, std::string(image)});
                w.insert(additInsert, {index, c.area, c.artefact, c.ghost, c.hero, c.symb});
                const int author = random.between(1, summary.authors);
                w.insert(fullsInsert, {index, author, c.cost, c.costStr, c.life, c.move, c.ld, c.ad, c.sd,
                                       c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4], c.flags[5], c.r,
                                       c.desc, c.text});
                if (random.chance(33)) {
                    ++summary.cardsWithFaq;
                    int entries = random.between(1, 4);
                    for (int e = 0; e < entries; ++e) {
                        // A braced list is evaluated from left to right, so the question is always
                        // drawn before the answer.
                        w.insert(faqInsert, {index, question(random, c.name), pick(random, kAnswers)});
                        ++summary.faqEntries;
                    }
                }
                // Comes last because the move empties the card's strings, which the inserts above
                // still need. Reprints are not added, so every entry here is a card drawn by
                // newCard.
                if (!reprint) printed.push_back(std::move(c));
            }
        }

        // "index" is quoted because INDEX is an SQL keyword. The row records the card count and
        // the seed, so that a file shows what it was made from.
        sqlite3_stmt* common = w.prepare("INSERT INTO Common (\"index\", data) VALUES (?, ?)");
        w.insert(common, {1, std::string("Синтетическая база: ") + std::to_string(n) + " карт, зерно " +
                                 std::to_string(options.seed)});
        w.finish();
    } catch (...) {
        // The writer has already been destroyed by stack unwinding, so the file is closed here.
        // The bare throw passes the same exception on.
        std::remove(temp.c_str());
        throw;
    }
    // On POSIX this replaces an existing target in one step, so an earlier database stays in place
    // until the new one is complete.
    if (std::rename(temp.c_str(), options.out.c_str()) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error(options.out + ": cannot replace the file");
    }
    // Counts every printing, reprints included.
    summary.cards = n;
    return summary;
}

}  // namespace synthetic
