// The Jet writer's files read back with libmdb, the library the program
// reads players' databases with: every table, column and value as written.
//
// Values are taken from the row bytes libmdb finds (mdb_crack_row on the
// page of the row mdb_fetch_row returned), so NULL, an empty text and the
// exact bits of a double are seen as they are; texts go through libmdb's
// own UCS-2 conversion, memos through its long value reader.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <glib.h>  // before mdbtools.h, which needs it in C++
#include <mdbtools.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "JetWriter.h"
#include "TestSupport.h"

namespace {

using jetwriter::Column;
using jetwriter::Null;
using jetwriter::Table;
using jetwriter::Type;
using jetwriter::Value;
using Row = std::vector<Value>;

// One size serves the bind limit given to libmdb, the buffer of each bound column and the chunk
// asked of the long value reader. The longest memo here, 30000 characters of at most three UTF-8
// bytes each, stays under 90000 bytes and so is never cut.
constexpr size_t kBindSize = 1 << 20;  // room for the longest memo as a bound string

// --- Reading with libmdb -------------------------------------------------

struct ReadColumn {
    std::string name;
    // One of libmdb's MDB_ codes, not a jetwriter::Type.
    int type = 0;
    // In bytes as libmdb reports it, so a Text column of 20 characters has 40 here.
    int size = 0;
};

// One table as readTable found it. `rows` and `boundText` run in parallel: the same row and column
// index in both means the same cell, and the column index also fits `columns`.
struct ReadTable {
    std::vector<ReadColumn> columns;
    std::vector<Row> rows;
    std::vector<std::vector<std::string>> boundText;  // libmdb's own text rendering of each value
    // A set, so its size is the number of distinct pages and its last element the highest page
    // number.
    std::set<unsigned long> dataPages;                // pages the rows were found on
};

struct MdbCloser {
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
using MdbPtr = std::unique_ptr<MdbHandle, MdbCloser>;

// Throws instead of returning null, so callers can use the handle unchecked and a failed test
// names the file.
MdbPtr openMdb(const std::string& path) {
    MdbPtr mdb(mdb_open(path.c_str(), MDB_NOFLAGS));
    if (!mdb) throw std::runtime_error("libmdb cannot open " + path);
    return mdb;
}

// Keeps the order of the catalogue, which lets a test compare it with the order of writing. System
// tables such as MSysObjects are filtered out, and the names are copied before the handle closes.
std::vector<std::string> userTables(const std::string& path) {
    MdbPtr mdb = openMdb(path);
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE)) throw std::runtime_error("no catalogue in " + path);
    std::vector<std::string> names;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (mdb_is_user_table(entry)) names.push_back(entry->object_name);
    }
    return names;
}

// Little-endian and unsigned, 0 to 65535, at any alignment. A caller that wants a signed value
// casts it: the bytes 00 80 give 32768, which as int16 is -32768.
int get16(const unsigned char* p) { return p[0] | (p[1] << 8); }

std::string utf8(MdbHandle* mdb, const char* ucs2, size_t bytes) {
    // A two-byte code unit becomes at most three bytes of UTF-8, so twice the input is enough even
    // for the longest case; the extra 8 keep the buffer non-empty for an empty text.
    std::string out(bytes * 2 + 8, '\0');
    int n = mdb_unicode2ascii(mdb, ucs2, bytes, out.data(), out.size());
    // The conversion returns the length it wrote; the unused rest of the buffer must go, or the
    // zeros would count in comparisons.
    out.resize(n);
    return out;
}

// The whole of a memo or long binary value, through libmdb's long value
// reader: the inline part, one LVAL row, or the chain of LVAL pages.
std::string longValue(MdbHandle* mdb, MdbColumn* col, const unsigned char* field) {
    // The libmdb calls take a writable pointer, while `field` points into the const page. Only the
    // fixed header is copied, so an inline value has to come from the row libmdb currently holds:
    // call this before the next mdb_fetch_row.
    char header[MDB_MEMO_OVERHEAD];
    std::memcpy(header, field, MDB_MEMO_OVERHEAD);
    std::string out;
    // libmdb puts each piece into the buffer bound to the column, so the column must be bound
    // first, and the string mdb_fetch_row left there is overwritten.
    size_t n = mdb_ole_read(mdb, col, header, kBindSize);
    // Appended by length, not as a C string, since UCS-2 text and binary values contain zero
    // bytes.
    out.append(static_cast<char*>(col->bind_ptr), n);
    while ((n = mdb_ole_read_next(mdb, col, header)) > 0) out.append(static_cast<char*>(col->bind_ptr), n);
    // The bytes are still raw. A memo is converted by the caller once all pieces are joined, so a
    // character split between two pages cannot be damaged.
    return out;
}

// Reads each row twice: mdb_fetch_row fills the bound strings, then the same row is cracked on its
// page for the exact values. Each call opens the file anew, so nothing carries over from one read
// to the next.
ReadTable readTable(const std::string& path, const std::string& name) {
    MdbPtr mdb = openMdb(path);
    // Limits how much text libmdb writes into a bound string. The buffers below are slightly
    // larger than this, so the two must change together.
    mdb_set_bind_size(mdb.get(), kBindSize);
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE)) throw std::runtime_error("no catalogue in " + path);
    MdbTableDef* table = mdb_read_table_by_name(mdb.get(), const_cast<gchar*>(name.c_str()), MDB_TABLE);
    if (!table) throw std::runtime_error("no table " + name + " in " + path);
    // Declared after `mdb`, so the table definition is freed before the handle it belongs to is
    // closed.
    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> owner(table, mdb_free_tabledef);
    mdb_read_columns(table);

    ReadTable result;
    const unsigned n = table->num_cols;
    // libmdb keeps the addresses of these buffers and of `lengths` while rows are fetched, so
    // neither vector may be resized after the binding loop.
    std::vector<std::vector<char>> bound(n, std::vector<char>(kBindSize + 16));
    std::vector<int> lengths(n);
    for (unsigned i = 0; i < n; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        result.columns.push_back({col->name, col->col_type, col->col_size});
        // Bound columns are counted from 1, the column array from 0.
        mdb_bind_column(table, i + 1, bound[i].data(), &lengths[i]);
    }
    mdb_rewind_table(table);
    // A Jet table has at most 255 columns, so there is a field for each one mdb_crack_row can
    // report.
    std::vector<MdbField> fields(256);
    while (mdb_fetch_row(table)) {
        std::vector<std::string> texts;
        // Must happen before the values are read below, because longValue reuses the bound buffers
        // of memo and long binary columns. The copy ends at the first zero byte, so for binary
        // values it may be shorter than the value.
        for (unsigned i = 0; i < n; ++i) texts.emplace_back(bound[i].data());
        result.boundText.push_back(texts);
        result.dataPages.insert(table->cur_phys_pg);

        // The row mdb_fetch_row has just read, cracked again to see its bytes.
        const unsigned char* page = mdb->pg_buf;
        // libmdb has already stepped past the row it returned, hence the minus one.
        const int r = table->cur_row - 1;
        // The row offsets of a Jet 4 data page start at byte 14, two bytes each. The mask drops
        // the three flag bits on top; the 13 left reach 8191, more than a 4096-byte page needs.
        const int start = get16(page + 14 + 2 * r) & 0x1FFF;
        // Rows are packed from the end of the page downwards, so a row ends where the one before
        // it starts, and row 0 ends at the page's end. With rows of 100 and 60 bytes the starts
        // are 3996 and 3936, and row 1 is 3996 - 3936 = 60 bytes long.
        const int end = r == 0 ? mdb->fmt->pg_size : get16(page + 14 + 2 * (r - 1)) & 0x1FFF;
        mdb_crack_row(table, start, end - start, fields.data());

        Row row;
        for (unsigned i = 0; i < n; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            const MdbField& f = fields[i];
            const unsigned char* v = page + f.start;
            // Comes before the NULL test because a Boolean lives in the null mask itself: a set
            // bit means true. Tested the other way round, every false would read as NULL.
            if (col->col_type == MDB_BOOL) {
                row.emplace_back(!f.is_null);
                continue;
            }
            if (f.is_null) {
                row.emplace_back(Null{});
                continue;
            }
            // Whole types widen to int64 and floating ones to double, the alternatives the tests
            // write, since expectRows also compares which alternative a Value holds.
            switch (col->col_type) {
                case MDB_BYTE: row.emplace_back(std::int64_t(v[0])); break;
                // get16 is unsigned, so the cast to int16 restores the sign before widening.
                case MDB_INT: row.emplace_back(std::int64_t(std::int16_t(get16(v)))); break;
                case MDB_LONGINT: row.emplace_back(std::int64_t(std::int32_t(mdb_get_int32(const_cast<unsigned char*>(v), 0)))); break;
                case MDB_MONEY: {
                    // Currency counts ten-thousandths: -3.0001 is stored as -30001, and dividing
                    // by 10000.0 gives the double nearest to -3.0001, the same one the literal in
                    // the test has. That makes a bitwise comparison possible.
                    std::int64_t units;
                    std::memcpy(&units, v, 8);
                    row.emplace_back(double(units) / 10000.0);
                    break;
                }
                // Widening a float is exact, but the value was already rounded when stored, so
                // expectations must go through float too.
                case MDB_FLOAT: row.emplace_back(double(mdb_get_single(const_cast<unsigned char*>(v), 0))); break;
                case MDB_DOUBLE:
                case MDB_DATETIME: row.emplace_back(mdb_get_double(const_cast<unsigned char*>(v), 0)); break;
                // The length comes from the field, so a present text of zero bytes gives an empty
                // string and not Null.
                case MDB_TEXT: row.emplace_back(utf8(mdb.get(), reinterpret_cast<const char*>(v), f.siz)); break;
                case MDB_MEMO: {
                    std::string raw = longValue(mdb.get(), col, v);
                    row.emplace_back(utf8(mdb.get(), raw.data(), raw.size()));
                    break;
                }
                case MDB_OLE: row.emplace_back(longValue(mdb.get(), col, v)); break;
                // Fails loudly on a column type the writer has no code for, instead of leaving the
                // row one value short.
                default: throw std::runtime_error("unexpected column type " + std::to_string(col->col_type));
            }
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

// --- Expectations --------------------------------------------------------

std::string show(const Value& v) {
    // The type is part of the output for numbers, because 2 and 2.0 count as different values and
    // would otherwise print alike in a failure message.
    if (std::holds_alternative<Null>(v)) return "NULL";
    if (auto i = std::get_if<std::int64_t>(&v)) return std::to_string(*i) + " (int)";
    if (auto d = std::get_if<double>(&v)) {
        char buf[40];
        // Seventeen significant digits tell any two different doubles apart. The longest result,
        // such as -1.7976931348623157e+308 with the suffix, is 33 characters and fits the buffer.
        std::snprintf(buf, sizeof buf, "%.17g (double)", *d);
        return buf;
    }
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    const std::string& s = std::get<std::string>(v);
    // The cut is by bytes and may split a Cyrillic character; this text goes into failure messages
    // and is not compared.
    return "\"" + (s.size() > 80 ? s.substr(0, 80) + "...\" (" + std::to_string(s.size()) + " bytes)" : s + "\"");
}

// Rows equal value for value; a double is equal only bit for bit.
void expectRows(const std::vector<Row>& expected, const std::vector<Row>& actual) {
    // A fatal assertion leaves this function only, not the test that called it. A test that
    // indexes the rows afterwards has to check the count itself.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(expected[r].size(), actual[r].size()) << "row " << r;
        for (size_t c = 0; c < expected[r].size(); ++c) {
            const Value& e = expected[r][c];
            const Value& a = actual[r][c];
            // Values of different types are unequal even when the numbers agree; neither branch
            // below then changes the result.
            bool same = e.index() == a.index();
            // Comparing bytes tells -0.0 from 0.0, which == would not.
            if (same && std::holds_alternative<double>(e))
                same = std::memcmp(&std::get<double>(e), &std::get<double>(a), sizeof(double)) == 0;
            else if (same)
                same = e == a;
            // Not fatal, so one run lists every wrong cell.
            EXPECT_TRUE(same) << "row " << r << " column " << c << ": expected " << show(e) << ", read " << show(a);
        }
    }
}

// `times` counts copies of `s`, not bytes: repeat("Я", 255) is 255 characters but 510 bytes.
// std::string(255, c) would only do for a single-byte character.
std::string repeat(const std::string& s, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += s;
    return out;
}

// A long Cyrillic text whose every part differs, so that a piece lost,
// doubled or moved shows.
std::string longRussianText(size_t chars) {
    std::string out;
    size_t n = 0;
    // `n` counts characters, not bytes. The loop goes past the wanted length by up to one part,
    // and the return statement cuts the surplus; for 0 it does not run at all.
    for (int i = 0; n < chars; ++i) {
        std::string part = "Строка №" + std::to_string(i) + ": съешь же ещё этих мягких булок, да выпей чаю. ";
        out += part;
        n += g_utf8_strlen(part.c_str(), -1);
    }
    // The offset is turned into a byte position, so the cut falls between characters: asking for 1
    // gives the two bytes of the first letter.
    return std::string(out.c_str(), g_utf8_offset_to_pointer(out.c_str(), chars) - out.c_str());
}

// gtest builds a new fixture for each test, and with it a new TempDir, so the default file name
// can be used in all of them.
class JetWriterTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::string file(const std::string& name = "test.mdb") const { return dir.file(name); }
};

// --- The database page ---------------------------------------------------

TEST_F(JetWriterTest, TheHeaderUnmasksToAnUnencryptedJet4File) {
    jetwriter::writeJet4(file(), {Table{"t", {{"a", Type::Integer}}, {{std::int64_t(1)}}}});
    const std::string bytes = testing_support::readFile(file());
    EXPECT_EQ(bytes.size() % 4096, 0u);
    // The length is passed explicitly because the signature contains zero bytes: 4 bytes, 15
    // letters and spaces, and a closing zero make 20.
    EXPECT_EQ(bytes.substr(0, 20), std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20));

    // libmdb unmasks the block at 0x18; a wrong mask would give a database
    // key, and every page after the first would be "decrypted" into noise.
    MdbPtr mdb = openMdb(file());
    EXPECT_EQ(mdb->f->jet_version, guint32(MDB_VER_JET4));
    EXPECT_EQ(mdb->f->db_key, 0u);
    // 1251 is the Windows code page for Cyrillic, 0x0409 the language id of US English.
    EXPECT_EQ(mdb->f->code_page, 1251);
    EXPECT_EQ(mdb->f->lang_id, 0x0409);
}

// --- Column types and values ---------------------------------------------

TEST_F(JetWriterTest, EveryColumnTypeReadsBackExactly) {
    // The checks further down address columns by position, for example 5 for `f` and 8 for `name`,
    // so a column added here must go at the end or those indexes must follow.
    Table t{"Все типы",
            {{"flag", Type::Boolean},
             {"b", Type::Byte},
             {"i", Type::Integer},
             {"l", Type::LongInteger},
             {"money", Type::Currency},
             {"f", Type::Single},
             {"d", Type::Double},
             {"when", Type::DateTime},
             {"name", Type::Text, 20},
             {"notes", Type::Memo},
             {"blob", Type::Ole}},
            {}};
    // Holds a zero byte, so the length is given: four escapes, a space and three letters. The
    // value shows that long binary data is not cut at a zero or run through text conversion.
    const std::string binary("\x00\x01\xFF\xFE raw", 8);
    // The rows cover one end of each whole type's range, then the other, all NULL, numbers given
    // in another type than the column's, and zeros with very small doubles. The flag stays true in
    // the NULL row because a Boolean cannot be NULL.
    t.rows = {
        {true, std::int64_t(0), std::int64_t(-32768), std::int64_t(-2147483648LL), -3.0001, 0.5, 0.1, 36892.75,
         std::string("Имя"), std::string("Заметка"), binary},
        {false, std::int64_t(255), std::int64_t(32767), std::int64_t(2147483647LL), 123456789.1234, -1234.25,
         -1.7976931348623157e308, -693593.0, std::string("x"), std::string("y"), std::string("z")},
        {true, Null{}, Null{}, Null{}, Null{}, Null{}, Null{}, Null{}, Null{}, Null{}, Null{}},
        // Whole numbers go into floating columns, exact doubles into whole ones.
        {false, 7.0, std::int64_t(1), 2.0, std::int64_t(12), std::int64_t(3), std::int64_t(1) << 53,
         std::int64_t(45000), std::string(""), std::string(""), std::string("")},
        {true, std::int64_t(1), std::int64_t(0), std::int64_t(0), 0.0, 1e-30, 4.9406564584124654e-324, 0.0,
         std::string(20, 'w'), std::string("\r\nстроки\r\n"), std::string()},
    };
    jetwriter::writeJet4(file(), {t});

    ReadTable read = readTable(file(), t.name);
    std::vector<std::pair<std::string, int>> columns;
    for (const auto& c : read.columns) columns.emplace_back(c.name, c.type);
    const std::vector<std::pair<std::string, int>> expectedColumns = {
        {"flag", MDB_BOOL},   {"b", MDB_BYTE},       {"i", MDB_INT},      {"l", MDB_LONGINT},
        {"money", MDB_MONEY}, {"f", MDB_FLOAT},      {"d", MDB_DOUBLE},   {"when", MDB_DATETIME},
        {"name", MDB_TEXT},   {"notes", MDB_MEMO},   {"blob", MDB_OLE}};
    EXPECT_EQ(columns, expectedColumns);
    EXPECT_EQ(read.columns[8].size, 40) << "a text column's length is in bytes of UCS-2";

    // Starts from what was written; the lines below replace only what the column type changes on
    // the way.
    std::vector<Row> expected = t.rows;
    // -1234.25 is exact as a float, so this equals the value written; 1e-30 in the last row is not
    // and really does change.
    expected[1][5] = double(-1234.25f);
    // Here 7.0 and 2.0 come back as whole numbers from Byte and LongInteger, and 12, 3 and 45000
    // as doubles. 2^53 survives because a double holds it exactly.
    expected[3] = {false, std::int64_t(7), std::int64_t(1), std::int64_t(2), 12.0, 3.0, double(std::int64_t(1) << 53),
                   45000.0, std::string(""), std::string(""), std::string("")};
    expected[4][5] = double(1e-30f);
    expectRows(expected, read.rows);

    // libmdb's own text of a few values, as a reader that binds strings sees them.
    EXPECT_EQ(read.boundText[0][0], "1");
    EXPECT_EQ(read.boundText[1][0], "0");
    EXPECT_EQ(read.boundText[0][3], "-2147483648");
    EXPECT_EQ(read.boundText[0][8], "Имя");
}

TEST_F(JetWriterTest, TextsOfEveryKindComeBackIntact) {
    const std::vector<std::string> texts = {
        "Ёжик в тумане, ЁЁЁ и ёёё",
        "Кавычки «ёлочки», „лапки“, 'апостроф' и \"двойные\"",
        "Latin, кириллица and цифры 0123456789 mixed",
        "Знаки: № § © ° ± × ÷ — – … € ₽",
        " пробелы по краям ",
        "\t",
        std::string(255, 'a'),
        repeat("Я", 255),
    };
    Table t{"Тексты", {{"n", Type::LongInteger}, {"Text", Type::Text, 255}, {"Memo", Type::Memo}}, {}};
    // The memo repeats the text around a line break, so each row tests both storage forms with
    // related but different content.
    for (size_t i = 0; i < texts.size(); ++i) t.rows.push_back({std::int64_t(i), texts[i], texts[i] + "\n" + texts[i]});
    jetwriter::writeJet4(file(), {t});

    ReadTable read = readTable(file(), "Тексты");
    expectRows(t.rows, read.rows);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(read.boundText[i][1], texts[i]);
        EXPECT_EQ(read.boundText[i][2], texts[i] + "\n" + texts[i]);
    }
}

TEST_F(JetWriterTest, NullAndEmptyTextStayApart) {
    Table t{"t", {{"id", Type::LongInteger}, {"short", Type::Text, 10}, {"long", Type::Memo}}, {}};
    // The last row mixes the two cases the other way, with NULL in the number and the memo but an
    // empty text between them.
    t.rows = {
        {std::int64_t(1), Null{}, Null{}},
        {std::int64_t(2), std::string(""), std::string("")},
        {std::int64_t(3), std::string("a"), std::string("b")},
        {Null{}, std::string(""), Null{}},
    };
    jetwriter::writeJet4(file(), {t});
    ReadTable read = readTable(file(), "t");
    expectRows(t.rows, read.rows);
    // Through libmdb's bound strings both read as an empty string.
    EXPECT_EQ(read.boundText[0][1], "");
    EXPECT_EQ(read.boundText[1][1], "");
}

// --- Memos -----------------------------------------------------------------

TEST_F(JetWriterTest, MemosOfEveryLengthComeBackWhole) {
    // Inline in the row, one LVAL row, and chains of LVAL pages; the last
    // one is over 20 KB of Cyrillic.
    const std::vector<size_t> lengths = {0, 1, 400, 500, 501, 1500, 2040, 2041, 2100, 4096, 9000, 16000, 30000};
    Table t{"Memos", {{"chars", Type::LongInteger}, {"memo", Type::Memo}}, {}};
    // Each character takes two bytes in the file: 2040 characters are 4080 bytes, close to a whole
    // 4096-byte page, and 30000 are 60000 bytes, which need at least fifteen pages.
    for (size_t n : lengths) t.rows.push_back({std::int64_t(n), longRussianText(n)});
    jetwriter::writeJet4(file(), {t});

    ReadTable read = readTable(file(), "Memos");
    expectRows(t.rows, read.rows);
    // Repeated here because a size mismatch inside expectRows would not stop this test, and the
    // loop would then index past the rows read.
    ASSERT_EQ(read.rows.size(), lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(lengths[i]);
        const std::string& text = std::get<std::string>(read.rows[i][1]);
        EXPECT_EQ(size_t(g_utf8_strlen(text.c_str(), -1)), lengths[i]);
        // libmdb's memo text, with the bound string made large enough.
        EXPECT_EQ(read.boundText[i][1], std::get<std::string>(t.rows[i][1]));
    }
    // Guards the test data itself: if the longest text shrank, the chain of many pages would no
    // longer be tested.
    EXPECT_GT(std::get<std::string>(t.rows.back()[1]).size(), 50000u);
}

TEST_F(JetWriterTest, ARowOfLongMemosMovesThemOutOfTheRow) {
    // Three memos that fit inline one by one but not together in a row.
    const std::string a = longRussianText(480), b = longRussianText(490), c = longRussianText(495);
    Table t{"t", {{"a", Type::Memo}, {"b", Type::Memo}, {"c", Type::Memo}, {"d", Type::Text, 255}}, {}};
    // The last column is filled to its limit, adding 510 bytes to each row beside the memos' 1465
    // characters, or 2930 bytes.
    for (int i = 0; i < 5; ++i) t.rows.push_back({a, b, c, repeat("ж", 255)});
    jetwriter::writeJet4(file(), {t});
    expectRows(t.rows, readTable(file(), "t").rows);
}

// --- Many rows, many tables -------------------------------------------------

TEST_F(JetWriterTest, ManyRowsFillSeveralDataPagesInOrder) {
    Table t{"Cards", {{"card_index", Type::LongInteger}, {"card_name", Type::Text, 255}, {"cost", Type::Double}}, {}};
    // Indexes run from -3000 to 10993, so both signs occur. Every fifth cost is NULL, and the
    // others are thirds, which mostly have no short decimal form and would show rounding.
    for (int i = 0; i < 2000; ++i)
        t.rows.push_back({std::int64_t(i * 7 - 3000), "Карта номер " + std::to_string(i), i % 5 ? Value(i / 3.0) : Null{}});
    Table small{"Small", {{"x", Type::Integer}}, {{std::int64_t(1)}, {std::int64_t(2)}}};
    Table empty{"Empty", {{"x", Type::Integer}, {"y", Type::Text, 5}}, {}};
    // The large table sits between a small and an empty one, so rows assigned to the wrong table
    // would show in a neighbour.
    jetwriter::writeJet4(file(), {small, t, empty});

    EXPECT_EQ(userTables(file()), (std::vector<std::string>{"Small", "Cards", "Empty"}));
    ReadTable read = readTable(file(), "Cards");
    expectRows(t.rows, read.rows);
    // The names take 61780 bytes and the indexes 8000, together over 17 pages of 4096 bytes before
    // any overhead, so fewer than 15 pages would mean the count is wrong.
    EXPECT_GE(read.dataPages.size(), 15u);
    expectRows(small.rows, readTable(file(), "Small").rows);
    EXPECT_TRUE(readTable(file(), "Empty").rows.empty());
}

TEST_F(JetWriterTest, ATableOverManyThousandPagesIsReadWhole) {
    // Past 31 200 pages a table's usage map no longer fits one row and is
    // written as a list of bitmap pages: about 130 MB, one row a page.
    jetwriter::Jet4Writer writer(file());
    writer.beginTable("Big", {{"n", Type::LongInteger},
                              {"a", Type::Text, 255},
                              {"b", Type::Text, 255},
                              {"c", Type::Text, 255},
                              {"pad", Type::Text, 255}});
    // Four texts of 510 bytes and the 4-byte number make 2044. Two such rows are 4088 bytes, and
    // the page's 14-byte header and row offsets push that over 4096.
    const std::string pad(255, 'x');  // four of them make a row too long to share a page
    // Nine letters and 246 fillers make 255 characters, the same length as `pad`, so the last row
    // also gets its own page and can still be recognised.
    const std::string last = "последняя" + std::string(246, 'x');
    const int rows = 33000;
    for (int i = 0; i < rows; ++i)
        writer.addRow({std::int64_t(i), pad, pad, pad, i == rows - 1 ? Value(last) : pad});
    // Starting another table finishes the big one. Reading this one back shows that what follows
    // the large usage map is still found.
    writer.beginTable("After", {{"n", Type::LongInteger}});
    writer.addRow({std::int64_t(42)});
    // Needed before any reading: the catalogue and the table definitions are written only here.
    writer.close();

    ReadTable read = readTable(file(), "Big");
    ASSERT_EQ(read.rows.size(), size_t(rows));
    // Fatal, so the first row out of place ends the test instead of printing thousands of
    // messages.
    for (int i = 0; i < rows; ++i) ASSERT_EQ(read.rows[i][0], Value(std::int64_t(i))) << "row " << i;
    EXPECT_EQ(read.rows[100][4], Value(pad));
    EXPECT_EQ(read.rows.back()[4], Value(last));
    EXPECT_EQ(read.dataPages.size(), size_t(rows));
    // The database page, the catalogue and other pages take numbers too, so 33000 data pages must
    // reach past page 33000.
    EXPECT_GT(*read.dataPages.rbegin(), 33000u);
    expectRows({{std::int64_t(42)}}, readTable(file(), "After").rows);
}

// --- Refusals ----------------------------------------------------------------

TEST_F(JetWriterTest, ValuesThatDoNotFitAreRefusedNamingTheTable) {
    // Each case becomes a table of one column and one row. Most values are just outside a limit,
    // such as 256 for a byte; the last one is legal, and it is the column's own length of 256 that
    // must be refused.
    struct Case {
        const char* what;
        Column column;
        Value value;
    } cases[] = {
        {"byte over 255", {"c", Type::Byte}, std::int64_t(256)},
        {"negative byte", {"c", Type::Byte}, std::int64_t(-1)},
        {"integer over int16", {"c", Type::Integer}, std::int64_t(32768)},
        {"long over int32", {"c", Type::LongInteger}, std::int64_t(2147483648LL)},
        {"fraction into long", {"c", Type::LongInteger}, 1.5},
        {"text into long", {"c", Type::LongInteger}, std::string("1")},
        {"number into text", {"c", Type::Text, 10}, std::int64_t(1)},
        {"text too long", {"c", Type::Text, 3}, std::string("абвг")},
        {"NULL boolean", {"c", Type::Boolean}, Null{}},
        {"boolean of 2", {"c", Type::Boolean}, std::int64_t(2)},
        {"bad UTF-8", {"c", Type::Memo}, std::string("\xD0")},
        {"text of 256", {"c", Type::Text, 256}, std::string("a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            jetwriter::writeJet4(file(), {Table{"Таблица", {c.column}, {{c.value}}}});
            // Reached only when no exception came. It is not fatal, so the remaining cases still
            // run.
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Таблица"), std::string::npos) << e.what();
        }
    }
    // The row has two values for one column; the lines after it try a table without columns, two
    // names that differ only in case, and a file in a folder that does not exist.
    EXPECT_THROW(jetwriter::writeJet4(file(), {Table{"t", {{"a", Type::Byte}}, {{Null{}, Null{}}}}}), std::runtime_error);
    EXPECT_THROW(jetwriter::writeJet4(file(), {Table{"t", {}, {}}}), std::runtime_error);
    EXPECT_THROW(jetwriter::writeJet4(file(), {Table{"Cards", {{"a"}}, {}}, Table{"CARDS", {{"a"}}, {}}}), std::runtime_error);
    EXPECT_THROW(jetwriter::writeJet4(dir.file("no/such/folder.mdb"), {}), std::runtime_error);
}

// --- From SQLite -------------------------------------------------------------

TEST_F(JetWriterTest, SqliteColumnsMapToJetTypesKeepingNullAndEmptyText) {
    const std::string db = file("in.sqlite");
    // The raw string is interrupted twice to splice in generated texts: 255 characters, which
    // still fit a Text column, and 256, which do not. `lines` holds a line break made with
    // char(10), which alone turns that column into a Memo.
    testing_support::writeDatabase(db, R"(
        CREATE TABLE Fulls (card_index INTEGER PRIMARY KEY, "Desc" TEXT, Text TEXT, ratio REAL, "index" INTEGER,
                            SYmb_text TEXT, lines TEXT, untyped);
        INSERT INTO Fulls VALUES (1, 'Короткий', NULL, 0.25, -5, '', 'одна', 7);
        INSERT INTO Fulls VALUES (2, '', 'текст', NULL, NULL, NULL, 'две' || char(10) || 'строки', 8);
        INSERT INTO Fulls VALUES (3, NULL, ')" + std::string(255, 'x') + R"(', 3, 2147483647, 'я', NULL, NULL);
        CREATE TABLE Long (t TEXT);
        INSERT INTO Long VALUES (')" + repeat("ы", 256) + R"(');
        CREATE TABLE "Пусто" (a INTEGER, b TEXT);
    )");
    std::vector<Table> tables = jetwriter::tablesFromSqlite(db);
    // Fatal, because the checks below index the three tables.
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].name, "Fulls");
    EXPECT_EQ(tables[2].name, "Пусто");

    std::vector<std::pair<std::string, Type>> columns;
    for (const Column& c : tables[0].columns) columns.emplace_back(c.name, c.type);
    // `untyped` has no declared type and holds 7 and 8; a LongInteger column is expected for it.
    EXPECT_EQ(columns, (std::vector<std::pair<std::string, Type>>{{"card_index", Type::LongInteger},
                                                                    {"Desc", Type::Text},
                                                                    {"Text", Type::Text},
                                                                    {"ratio", Type::Double},
                                                                    {"index", Type::LongInteger},
                                                                    {"SYmb_text", Type::Text},
                                                                    {"lines", Type::Memo},
                                                                    {"untyped", Type::LongInteger}}));
    EXPECT_EQ(tables[0].columns[1].maxChars, 255);
    EXPECT_EQ(tables[1].columns[0].type, Type::Memo) << "256 characters do not fit a text column";

    const std::vector<Row> rows = {
        {std::int64_t(1), std::string("Короткий"), Null{}, 0.25, std::int64_t(-5), std::string(""), std::string("одна"), std::int64_t(7)},
        {std::int64_t(2), std::string(""), std::string("текст"), Null{}, Null{}, Null{}, std::string("две\nстроки"), std::int64_t(8)},
        {std::int64_t(3), Null{}, std::string(255, 'x'), 3.0, std::int64_t(2147483647), std::string("я"), Null{}, Null{}},
    };
    // Checks the conversion in memory first, so a failure further down points at the writing or
    // reading of the Jet file.
    expectRows(rows, tables[0].rows);

    jetwriter::writeJet4(file(), tables);
    expectRows(rows, readTable(file(), "Fulls").rows);
    EXPECT_EQ(readTable(file(), "Long").rows, (std::vector<Row>{{repeat("ы", 256)}}));
}

// Every value of an SQLite file, read with SQLite itself.
std::map<std::string, std::vector<Row>> sqliteContents(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) throw std::runtime_error(path);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(db, sqlite3_close);
    // Runs one statement and hands each result row to `onRow`, which must take its values at once,
    // as SQLite's column pointers do not outlast the next step.
    auto query = [&](const std::string& sql, auto onRow) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
        while (sqlite3_step(st) == SQLITE_ROW) onRow(st);
        sqlite3_finalize(st);
    };
    std::vector<std::string> names;
    // Names starting with "sqlite" are skipped, which leaves out SQLite's internal tables.
    query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'",
          [&](sqlite3_stmt* st) { names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))); });
    std::map<std::string, std::vector<Row>> contents;
    for (const std::string& name : names) {
        query("SELECT * FROM \"" + name + "\"", [&](sqlite3_stmt* st) {
            Row row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // Looks at the storage type of each single value, not the declared column type, so
                // the expectation does not depend on the converter's mapping rules.
                switch (sqlite3_column_type(st, i)) {
                    case SQLITE_NULL: row.emplace_back(Null{}); break;
                    case SQLITE_INTEGER: row.emplace_back(std::int64_t(sqlite3_column_int64(st, i))); break;
                    case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, i)); break;
                    default: row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
                }
            }
            contents[name].push_back(row);
        });
        contents[name];  // an empty table is there too
    }
    return contents;
}

TEST_F(JetWriterTest, TheSampleCardDatabaseConvertsValueForValue) {
    const std::string sample = RALDORIA_SAMPLE_DB;
    jetwriter::writeJet4(file(), jetwriter::tablesFromSqlite(sample));

    const auto expected = sqliteContents(sample);
    std::vector<std::string> tables = userTables(file());
    // Compares only the number of distinct names; a wrong name shows in the loop, where readTable
    // throws for a table it cannot find.
    EXPECT_EQ(std::set<std::string>(tables.begin(), tables.end()).size(), expected.size());
    size_t values = 0;
    for (const auto& [name, rows] : expected) {
        SCOPED_TRACE(name);
        ReadTable read = readTable(file(), name);
        expectRows(rows, read.rows);
        for (const Row& r : rows) values += r.size();
    }
    EXPECT_GT(values, 5000u) << "the sample is no longer a real test of the converter";

    // Names as the program's queries spell them.
    std::vector<std::string> fulls;
    for (const auto& c : readTable(file(), "Fulls").columns) fulls.push_back(c.name);
    EXPECT_NE(std::find(fulls.begin(), fulls.end(), "Desc"), fulls.end());
    EXPECT_NE(std::find(fulls.begin(), fulls.end(), "Text"), fulls.end());
    EXPECT_EQ(readTable(file(), "Common").columns[0].name, "index");
    EXPECT_EQ(readTable(file(), "Symbiotic").columns[2].name, "SYmb_text");

    // The streaming converter writes the same file.
    jetwriter::convertSqliteToJet4(sample, file("streamed.mdb"));
    // Equal byte for byte, so nothing in the file may depend on the time of writing or on whether
    // rows came from memory or were streamed.
    EXPECT_EQ(testing_support::readFile(file("streamed.mdb")), testing_support::readFile(file()));
}

// --- The mdbtools commands and the converter command -------------------------

std::string run(const std::string& command, int* status = nullptr) {
    std::string out;
    // The pipe carries standard output only; commands whose error messages matter add 2>&1.
    FILE* p = popen(command.c_str(), "r");
    if (!p) throw std::runtime_error("cannot run " + command);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int rc = pclose(p);
    // pclose returns a wait status, not the exit code, so it has to be unpacked. A command ended
    // by a signal gives -1, which no exit code can equal.
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

TEST_F(JetWriterTest, TheConverterCommandWritesAFileTheMdbToolsRead) {
    const std::string tool = JET_WRITER_TOOL;
    int status = -1;
    run("'" + tool + "' '" + std::string(RALDORIA_SAMPLE_DB) + "' '" + file() + "' 2>&1", &status);
    // Fatal, since without a converted file every check below would fail for the same reason.
    ASSERT_EQ(status, 0);

    EXPECT_EQ(run("mdb-ver '" + file() + "'"), "JET4\n");
    std::string tables = run("mdb-tables -1 '" + file() + "'");
    EXPECT_EQ(tables,
              "Elements\nSets\nRarity\nType\nAuthor\nArea\nArtef\nghost\nHeroes\nSymbiotic\nCards\nAddit\nFulls\nFAQ\nCommon\n");
    std::string schema = run("mdb-schema '" + file() + "' 2>&1");
    EXPECT_NE(schema.find("CREATE TABLE [Common]"), std::string::npos) << schema;
    EXPECT_NE(schema.find("[SYmb_text]\t\t\tText (255)"), std::string::npos) << schema;

    // mdb-export's CSV of a table equals SQLite's own, line for line.
    for (const char* table : {"Cards", "FAQ", "Symbiotic"}) {
        SCOPED_TRACE(table);
        // No header line, a bar between fields and no quotes: the same layout the sqlite3 command
        // is asked for on the next line.
        std::string jet = run("mdb-export -H -d '|' -q '' '" + file() + "' " + table);
        std::string lite = run("sqlite3 -separator '|' '" + std::string(RALDORIA_SAMPLE_DB) + "' 'SELECT * FROM " + table + "'");
        EXPECT_EQ(jet, lite);
        // Two empty outputs would also be equal, for example if both commands failed, so the text
        // must have some length.
        EXPECT_GT(jet.size(), 100u);
    }

    // A failed conversion must exit with 1 and name the file it could not read; calling the tool
    // without arguments must exit with 2, so scripts can tell the two apart.
    std::string message = run("'" + tool + "' '" + file("missing.sqlite") + "' '" + file("out.mdb") + "' 2>&1", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(message.find("missing.sqlite"), std::string::npos) << message;
    run("'" + tool + "' 2>&1", &status);
    EXPECT_EQ(status, 2);
}

}  // namespace
