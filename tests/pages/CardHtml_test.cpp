// The card fragment: every literal, tab and line feed of it, byte for byte,
// for the values that change its shape; the card's FAQ entries with the
// FAQ filter set and emptied.

#include "pages/CardHtml.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "pages/CardKey.h"

namespace {

using cp1251::Text;
using testing_support::ru;
using testing_support::sql;

// A flat card table holding every column the writer reads, without types or
// constraints, so that any value, NULL included, can stand in any column.
// Fulls holds a second copy of each key, so that the key is read as
// "cards.card_index", as in the card list.
const char* kWriterSchema = R"(
CREATE TABLE Cards (card_index, card_name, image, card_type, CostStr, area, Life, artefact, Move, LD, AD, SD,
                    U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text, card_number, rar_name, author_name, elem_name,
                    set_name);
CREATE TABLE Fulls (card_index);
CREATE TABLE FAQ (card_index, ask, ans);
)";

// One card: the default values below, then `changes` (SQL assignments).
std::string card(const std::string& key, const std::string& changes = "") {
    // The key goes into the SQL unquoted, so a caller passes a number or a literal with its own
    // quotes, as "'../../etc/7'". The values stand by position and must keep the column order of
    // kWriterSchema. With area and artefact at -1 the card takes the branch that writes life,
    // moves and hits. The same key goes into Fulls, or the inner join would drop the card.
    std::string sql = "INSERT INTO Cards VALUES (" + key +
                      ", 'Страж', 'img/001.gif', 1, '3', -1, 4, -1, 2, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 'Описание.', "
                      "'Текст.', '1/40', 'Частая', 'Анна', 'Вода', 'Первый');\n"
                      "INSERT INTO Fulls VALUES (" + key + ");\n";
    // The update runs after the insert, so a test names just the columns in which its card
    // differs. A column called Desc needs double quotes in `changes`, because DESC is an SQL
    // keyword.
    if (!changes.empty()) sql += "UPDATE Cards SET " + changes + " WHERE card_index = " + key + ";\n";
    return sql;
}

// Gives each test its own temporary folder, database and pair of queries. A test calls open()
// first; after that it either takes fragments by key or calls the writer itself on the current
// row.
class CardHtmlTest : public ::testing::Test {
protected:
    // Writes the database from `data` and opens the card rows (by key) and
    // the FAQ query as the data module has it: filtered on, empty filter.
    void open(const std::string& data, std::vector<std::string> cardColumns = {"Cards.*"}) {
        // The file is written in full before the connection opens it, so both queries see the
        // finished data.
        testing_support::writeDatabase(dir.file("w.mdb"), kWriterSchema + data);
        connection.DataSource = dir.file("w.mdb");
        connection.Open();
        std::string columns;
        // Joins the columns with commas: {"Cards.card_index", "card_name"} becomes
        // "Cards.card_index, card_name". A list shorter than "Cards.*" lets a test leave out a
        // column that the writer needs.
        for (const auto& c : cardColumns) columns += (columns.empty() ? "" : ", ") + c;
        // The empty third line holds the place where the data module's card list takes its WHERE.
        // Ordering by rowid keeps the cards in the order of their inserts, which the tests that
        // use the current row without a key rely on.
        cards.SQL = {testing_support::sql("SELECT " + columns + ", Fulls.card_index"),
                     "FROM Cards INNER JOIN Fulls ON Fulls.card_index = Cards.card_index", "",
                     "ORDER BY Cards.rowid"};
        cards.Open();
        faq.SQL = {"SELECT cards.*, FAQ.*", "FROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index",
                   "ORDER BY cards.card_name;"};
        // Filtering is on while the filter text is still empty, so all entries are visible until a
        // filter is set.
        faq.SetFiltered(true);
        faq.Open();
    }

    // The fragment of the card with this key.
    Text fragment(const std::string& key) {
        // The search starts from the first row each time, so the cards can be asked for in any
        // order. Returning from inside the loop leaves the list on the card found, which is the
        // row the writer reads.
        for (cards.First(); !cards.Eof(); cards.Next())
            if (cards.FieldByName("cards.card_index").AsString() == sql(key)) {
                // The text is not empty beforehand, so a writer that appended to it instead of
                // replacing it would fail each exact comparison.
                Text html = "former content";
                pages::BuildCardHtml(cards, faq, html);
                return html;
            }
        // ADD_FAILURE is used because FAIL returns without a value and cannot stand in a function
        // that returns one. The empty text then goes on to the caller's comparison.
        ADD_FAILURE() << "no card " << key;
        return {};
    }

    // Members are destroyed in reverse order: the queries go first, then the connection they refer
    // to, and the folder with the database file last. Moving these declarations would change that.
    testing_support::TempDir dir;
    db::Connection connection;
    db::Query cards{connection};
    db::Query faq{connection};
};

// The part of `text` from `begin` to the first `end` after it, both included.
// `begin` and `end` are ASCII.
Text section(const Text& text, const std::string& begin, const std::string& end) {
    size_t b = text.Bytes().find(begin);
    // A missing marker gives back a text that names it, so the failed comparison shows which one
    // was not found, where substr with npos would throw.
    if (b == std::string::npos) return sql("<no " + begin + ">");
    // The search for `end` starts behind `begin`, so an `end` that also occurs inside `begin` is
    // not taken for the close.
    size_t e = text.Bytes().find(end, b + begin.size());
    if (e == std::string::npos) return sql("<no end after " + begin + ">");
    // The second argument is a length, not a position: with b = 10, e = 50 and an `end` of 7 bytes
    // it is 47, which covers bytes 10 to 56.
    return text.substr(b, e + end.size() - b);
}

// The fragment of card() without changes: cost 3, life 4, moves 2, hits 1-2-3. The blank line
// above the description is the line of ability marks, which is written even when it is empty. Line
// breaks are plain LF here; the generated files hold CR LF. Tests pass it through ru() before they
// compare.
const std::string kCardFragment =
    "\t\t<div class=\"card_cardname\">\n"
    "\t\t\tСтраж\n"
    "\t\t</div><br>\n"
    "\t\t<table>\n"
    "\t\t\t<tr>\n"
    "\t\t\t\t<td>\n"
    "\t\t\t\t\t<img src='img/001.gif' align='absmiddle'>\n"
    "\t\t\t\t</td>\n"
    "\t\t\t\t<td>\n"
    "\t\t\t\t\t<div class='card_baseparam'>\t\t\t\t\t<img src='sym-sil.gif' align='absmiddle'>&nbsp;3.&nbsp;\n"
    "\t\t\t\t\t<img src='sym-lif.gif' align='absmiddle'>&nbsp;4.&nbsp;\n"
    "\t\t\t\t\t<img src='sym-mov.gif' align='absmiddle'>&nbsp;2.&nbsp;\n"
    "\t\t\t\t\t<img src='sym-hit.gif' align='absmiddle'>&nbsp;1-2-3.\t\t\t\t\t</div>\n"
    "\t\t\t\t\t<div class='card_desc'>\n"
    "\n"
    "Описание.\n"
    "\t\t\t\t\t</div>\n"
    "\t\t\t\t\t<div class='card_text'>\n"
    "Текст.\n"
    "\t\t\t\t\t</div>\n"
    "\t\t\t\t\t<br><div class='card_number'><img src='h-num.gif' align='absmiddle'>1/40\t\t\t\t\t</div>\n"
    "\t\t\t\t\t<div class='card_rar'><img src='h-rar.gif' align='absmiddle'>Частая\t\t\t\t\t</div>\n"
    "\t\t\t\t\t<div class='card_author'><img src='h-artist.gif' align='absmiddle'>Анна\t\t\t\t\t</div>\n"
    "\t\t\t\t\t<div class='card_elem'><img src='h-realm.gif' align='absmiddle'>Вода\t\t\t\t\t</div>\n"
    "\t\t\t\t\t<div class='card_set'><img src='h-set.gif' align='absmiddle'><b>Первый\t\t\t\t\t</div>\n"
    "\t\t\t\t</td>\n"
    "\t\t\t</tr>\n"
    "\t\t</table>\n";

TEST_F(CardHtmlTest, WritesTheWholeFragmentOfACardWithAndWithoutEntries) {
    // Card 1 has no entries, card 2 has one and card 3 has two, so the fragment is checked without
    // the heading and with it.
    open(card("1") + card("2") + card("3") + "INSERT INTO FAQ VALUES (2, 'Летает ли он?', 'Нет, он ходит.');" +
         "INSERT INTO FAQ VALUES (3, 'Первый?', 'Да.'), (3, 'Второй?', 'Нет.');");
    EXPECT_EQ(fragment("1"), ru(kCardFragment));
    // Several entries: the heading once, then each question and answer.
    EXPECT_EQ(fragment("3"), ru(kCardFragment +
                                "\t\t<center><img src='h-faq.gif' alt='Частые вопросы'></center>\n"
                                "\t\t<div class='faq_ask'>\nПервый?\n\t\t</div>\n"
                                "\t\t<div class='faq_ans'>\nДа.\n\t\t</div><br>\n"
                                "\t\t<div class='faq_ask'>\nВторой?\n\t\t</div>\n"
                                "\t\t<div class='faq_ans'>\nНет.\n\t\t</div><br>\n"));
    // Card 2 is fetched after card 3, so this also shows that entries of a card written earlier do
    // not stay behind.
    EXPECT_EQ(fragment("2"), ru(kCardFragment +
                                "\t\t<center><img src='h-faq.gif' alt='Частые вопросы'></center>\n"
                                "\t\t<div class='faq_ask'>\n"
                                "Летает ли он?\n"
                                "\t\t</div>\n"
                                "\t\t<div class='faq_ans'>\n"
                                "Нет, он ходит.\n"
                                "\t\t</div><br>\n"));
}

TEST_F(CardHtmlTest, BaseParameterBlock) {
    // The trailing underscore keeps the fixture's open() reachable, since a local named open would
    // hide it further down. The string stops inside the src attribute, so a picture name and then
    // `cost` must follow it.
    const std::string open_ = "\t\t\t\t\t<div class='card_baseparam'>\t\t\t\t\t<img src='";
    const std::string cost = "' align='absmiddle'>&nbsp;3.&nbsp;\n";
    const std::string life = "\t\t\t\t\t<img src='sym-lif.gif' align='absmiddle'>&nbsp;4.&nbsp;\n";
    // The line for a positive move. The special values have their own forms in the cases: -2 gives
    // the flying picture, -1 gives "x", 0 is printed as 0, and NULL leaves the place empty.
    const std::string moves = "\t\t\t\t\t<img src='sym-mov.gif' align='absmiddle'>&nbsp;2.&nbsp;\n";
    // The three values follow, joined by hyphens and closed by a full stop. A value of -1 prints
    // "x" and NULL prints nothing, so -1, 3, -1 gives "x-3-x." and 1, NULL, NULL gives "1--.".
    const std::string hits = "\t\t\t\t\t<img src='sym-hit.gif' align='absmiddle'>&nbsp;";
    const std::string close = "\t\t\t\t\t</div>\n";
    // Among the cases only card_type 2 gives the gold picture; 0, 1, 3 and NULL all give silver.
    const std::string silver = open_ + "sym-sil.gif" + cost;
    // In the cases, an area other than -1 makes the card a terrain: the cost is followed by the
    // label and the block ends there.
    const std::string terrain = silver + "\t\t\t\t\t<b class='card_area'>Местность</b>\n" + close;
    struct Case {
        const char* changes;
        std::string expected;
    } cases[] = {
        {"card_type = 2", open_ + "sym-gld.gif" + cost + life + moves + hits + "1-2-3." + close},
        {"card_type = 1", silver + life + moves + hits + "1-2-3." + close},
        {"card_type = 0", silver + life + moves + hits + "1-2-3." + close},
        {"card_type = NULL", silver + life + moves + hits + "1-2-3." + close},
        {"card_type = 3", silver + life + moves + hits + "1-2-3." + close},
        // A terrain: life, artefact, moves and hits are not read at all (a
        // text in a whole-number column would fail if it were).
        {"area = 2, Life = 'нет', artefact = 'нет', Move = 'нет', LD = 'нет'", terrain},
        {"area = 0", terrain},
        {"area = NULL", terrain},  // reads as 0
        // An artefact: cost and life, then the mark; no moves, no hits.
        {"artefact = 1, Move = 'нет', SD = 'нет'",
         silver + life + "\t\t\t\t\t&nbsp;&nbsp;<b class='card_artef'>Артефакт</b>\n" + close},
        {"artefact = NULL",
         silver + life + "\t\t\t\t\t&nbsp;&nbsp;<b class='card_artef'>Артефакт</b>\n" + close},
        {"Move = -2", silver + life + "\t\t\t\t\t<img src='sym-fly.gif' align='absmiddle'>.&nbsp;&nbsp;\n" + hits +
                          "1-2-3." + close},
        {"Move = -1",
         silver + life + "\t\t\t\t\t<img src='sym-mov.gif' align='absmiddle'>&nbsp;x.\n" + hits + "1-2-3." + close},
        {"Move = 0",
         silver + life + "\t\t\t\t\t<img src='sym-mov.gif' align='absmiddle'>&nbsp;0.&nbsp;\n" + hits + "1-2-3." + close},
        {"Move = NULL",
         silver + life + "\t\t\t\t\t<img src='sym-mov.gif' align='absmiddle'>&nbsp;.&nbsp;\n" + hits + "1-2-3." + close},
        {"LD = -1, AD = 3, SD = -1", silver + life + moves + hits + "x-3-x." + close},
        {"LD = NULL", silver + life + moves + hits + "-2-3." + close},
        {"AD = NULL, SD = NULL", silver + life + moves + hits + "1--." + close},
        {"CostStr = '2/3', Life = NULL",
         open_ + "sym-sil.gif' align='absmiddle'>&nbsp;2/3.&nbsp;\n" +
             "\t\t\t\t\t<img src='sym-lif.gif' align='absmiddle'>&nbsp;.&nbsp;\n" + moves + hits + "1-2-3." + close},
    };
    std::string data;
    // Case i becomes the card with key i + 1, so one database serves all the cases and the loop
    // below finds each card by the same sum.
    for (size_t i = 0; i < std::size(cases); ++i) data += card(std::to_string(i + 1), cases[i].changes);
    open(data);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Text html = fragment(std::to_string(i + 1));
        // The block holds no inner div, so the first closing tag after its opening is its own.
        EXPECT_EQ(section(html, "\t\t\t\t\t<div class='card_baseparam'>", "</div>\n"), ru(cases[i].expected))
            << cases[i].changes;
        // The rest of the fragment does not change with these values.
        EXPECT_EQ(section(html, "\t\t\t\t\t<div class='card_desc'>", "\t\t</table>\n"),
                  section(ru(kCardFragment), "\t\t\t\t\t<div class='card_desc'>", "\t\t</table>\n"))
            << cases[i].changes;
    }
}

TEST_F(CardHtmlTest, AbilityMarksAndDescription) {
    // The pictures are declared in the order in which the marks are written: U, DA, DoS, UoR, DoM,
    // DoT, and R at the end.
    const std::string cro = "<img src='sym-cro.gif' align='absmiddle'>";
    const std::string nap = "<img src='sym-nap.gif' align='absmiddle'>";
    const std::string par = "<img src='sym-par.gif' align='absmiddle'>";
    const std::string lng = "<img src='sym-lng.gif' align='absmiddle'>";
    const std::string mag = "<img src='sym-mag.gif' align='absmiddle'>";
    const std::string poi = "<img src='sym-poi.gif' align='absmiddle'>";
    const std::string reg = "<img src='sym-reg.gif' align='absmiddle'>";
    struct Case {
        const char* changes;
        // A flag gives its mark only when it is exactly 1; 2, -1 and NULL give none. Marks are
        // joined by "&nbsp" and closed by a full stop. R follows with a hyphen and its value
        // unless it is 0 or NULL, so DoS = 1, UoR = 2, DoM = 1, R = 12 gives par, mag, a full
        // stop, then reg with "-12.", and R = -1 gives "--1.".
        std::string marks;  // the line after the block's opening
        // Cases that give two values keep this default; the case with a NULL description passes an
        // empty string to replace it.
        std::string desc = "Описание.";
    } cases[] = {
        {"", ""},
        {"R = 2", reg + "-2."},
        {"U = 1, DoT = 1, R = 2", cro + "&nbsp" + poi + ".&nbsp" + reg + "-2."},
        {"R = -1", reg + "--1."},
        {"R = NULL", ""},
        {"DA = 1", nap + "."},
        {"U = 1, DA = 1, DoS = 1, UoR = 1, DoM = 1, DoT = 1",
         cro + "&nbsp" + nap + "&nbsp" + par + "&nbsp" + lng + "&nbsp" + mag + "&nbsp" + poi + "."},
        {"U = 2, DA = -1, DoS = NULL, UoR = 2, DoM = -1, DoT = NULL", ""},
        {"DoS = 1, UoR = 2, DoM = 1, R = 12", par + "&nbsp" + mag + ".&nbsp" + reg + "-12."},
        // Values go in as read: markup, entities and line breaks stay.
        {"\"Desc\" = '<b>Яд</b> & <i>огонь'", "", "<b>Яд</b> & <i>огонь"},
        {"\"Desc\" = 'a' || char(10) || 'b' || char(13) || 'c'", "", "a\nb\rc"},
        {"\"Desc\" = NULL", "", ""},
    };
    std::string data;
    for (size_t i = 0; i < std::size(cases); ++i) data += card(std::to_string(i + 1), cases[i].changes);
    open(data);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Text html = fragment(std::to_string(i + 1));
        // `begin` includes the line feed after the opening tag, so the compared text starts with
        // the line of marks, and a card without marks must still have that line, empty.
        EXPECT_EQ(section(html, "\t\t\t\t\t<div class='card_desc'>\n", "\t\t\t\t\t</div>\n"),
                  ru("\t\t\t\t\t<div class='card_desc'>\n" + cases[i].marks + "\n" + cases[i].desc +
                     "\n\t\t\t\t\t</div>\n"))
            << cases[i].changes;
    }
}

TEST_F(CardHtmlTest, TextAndDetailValuesGoInAsRead) {
    // Entities must be neither decoded nor escaped a second time: "&amp;" stays "&amp;" and does
    // not become "&amp;amp;". The NULL number leaves its block and picture in place with nothing
    // after them.
    open(card("1", "Text = '<i>&laquo;Ни шагу&raquo;</i>', card_number = NULL, rar_name = 'Р&amp;Р', "
                   "set_name = '<u>Курганы</u>'"));
    Text html = fragment("1");
    EXPECT_EQ(section(html, "\t\t\t\t\t<div class='card_text'>", "\t\t\t</tr>\n"),
              ru("\t\t\t\t\t<div class='card_text'>\n"
                 "<i>&laquo;Ни шагу&raquo;</i>\n"
                 "\t\t\t\t\t</div>\n"
                 "\t\t\t\t\t<br><div class='card_number'><img src='h-num.gif' align='absmiddle'>\t\t\t\t\t</div>\n"
                 "\t\t\t\t\t<div class='card_rar'><img src='h-rar.gif' align='absmiddle'>Р&amp;Р\t\t\t\t\t</div>\n"
                 "\t\t\t\t\t<div class='card_author'><img src='h-artist.gif' align='absmiddle'>Анна\t\t\t\t\t</div>\n"
                 "\t\t\t\t\t<div class='card_elem'><img src='h-realm.gif' align='absmiddle'>Вода\t\t\t\t\t</div>\n"
                 "\t\t\t\t\t<div class='card_set'><img src='h-set.gif' align='absmiddle'><b><u>Курганы</u>"
                 "\t\t\t\t\t</div>\n"
                 "\t\t\t\t</td>\n"
                 "\t\t\t</tr>\n"));
}

TEST_F(CardHtmlTest, EachCardGetsOnlyItsOwnEntriesAndTheFilterIsEmptiedAfterEveryCall) {
    // One name in two sets (keys 10 and 20), each with its own entry; card 30
    // has none.
    open(card("10") + card("20", "set_name = 'Второй'") + card("30", "card_name = 'Голем'") +
         "INSERT INTO FAQ VALUES (20, 'Вопрос второго?', 'Ответ второго.'), (10, 'Вопрос первого?', "
         "'Ответ первого.');");
    const Text heading = ru("\t\t<center><img src='h-faq.gif' alt='Частые вопросы'></center>\n");
    struct Case {
        const char* key;
        // What must follow the table. It is empty for card 30, so even the heading is left out
        // when a card has no entries.
        Text entries;
    } cases[] = {
        {"10", heading + ru("\t\t<div class='faq_ask'>\nВопрос первого?\n\t\t</div>\n"
                            "\t\t<div class='faq_ans'>\nОтвет первого.\n\t\t</div><br>\n")},
        {"20", heading + ru("\t\t<div class='faq_ask'>\nВопрос второго?\n\t\t</div>\n"
                            "\t\t<div class='faq_ans'>\nОтвет второго.\n\t\t</div><br>\n")},
        {"30", ""},
    };
    for (const auto& c : cases) {
        Text html = fragment(c.key);
        size_t tableEnd = html.find("\t\t</table>\n");
        // The test must stop here if the table end is missing: npos + 11 wraps round to 10, and
        // the comparison below would run on a meaningless part of the text.
        ASSERT_NE(tableEnd, std::string::npos);
        // 11 is the length of the searched line: two tabs, the eight characters of the closing tag
        // and the line feed.
        EXPECT_EQ(html.substr(tableEnd + 11), c.entries) << c.key;
        EXPECT_EQ(faq.Filter(), "") << c.key;
        // Two is the number of all entries in the database; a filter left on one card would show
        // one entry or none.
        EXPECT_EQ(faq.RecordCount(), 2) << c.key;
    }
}

TEST_F(CardHtmlTest, TheCardRowDoesNotMove) {
    open(card("1") + card("2") + card("3") + "INSERT INTO FAQ VALUES (2, 'В?', 'О.');");
    cards.First();
    // The list stands on the middle row of three, so a move in either direction would change
    // RecNo.
    cards.Next();
    int events = 0;
    // Subscribing comes after the two moves above, so only events raised during the writer's call
    // are counted.
    int id = cards.Subscribe([&](db::DataEvent) { ++events; });
    Text html;
    pages::BuildCardHtml(cards, faq, html);
    cards.Unsubscribe(id);
    EXPECT_EQ(cards.RecNo(), 2);
    EXPECT_FALSE(cards.Eof());
    // RecNo alone would miss a writer that left the row and came back; the count of events catches
    // that, and with it the moves that a view bound to the list would follow.
    EXPECT_EQ(events, 0);
}

TEST_F(CardHtmlTest, AMissingColumnStopsTheWriterWithTheLayersMessage) {
    // The area, life and later columns are missing as well. The message names image, so the writer
    // has to reach that column before them.
    open(card("1"), {"Cards.card_index", "card_name", "card_type", "CostStr"});  // no image
    Text html;
    try {
        pages::BuildCardHtml(cards, faq, html);
        // Reached only if the writer returns normally. An exception of another type is not caught
        // here and fails the test by leaving it.
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'image' not found");
    }
}

TEST_F(CardHtmlTest, ACardWhoseKeyIsNoWholeNumberIsRefusedByName) {
    // The inner quotes make the key a text value in a column without a type. The FAQ row carries
    // the same key, so the card would have an entry if it were not refused.
    open(card("'../../etc/7'", "card_name = 'Подменыш'") + "INSERT INTO FAQ VALUES ('../../etc/7', 'В?', 'О.');");
    Text html;
    try {
        pages::BuildCardHtml(cards, faq, html);
        FAIL() << "no error";
    } catch (const pages::BadCardKey& e) {
        // The message gives both the card's name and the key as it was read, so the bad row can be
        // found in the database.
        EXPECT_EQ(e.Message(),
                  ru("Карта «Подменыш» не может быть записана: её ключ card_index «../../etc/7» не целое число"));
    }
    // The filter must be empty after a refusal too, or the entries would stay narrowed for the
    // next card.
    EXPECT_EQ(faq.Filter(), "");
}

}  // namespace
