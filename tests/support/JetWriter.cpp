/*
 * Writes a database in the Jet 4 file layout from rows held in memory or read from an SQLite file.
 * Rows are encoded one at a time and packed onto 4096-byte pages, with long values moved to
 * separate LVAL pages that the row points at. Calls must run in order: beginTable, then addRow for
 * its rows, then the next table, and close at the end. Beginning a table finishes the one before
 * it by writing its usage maps and definition, and close adds the catalog and the header. The
 * SQLite half scans each table once to choose column types and again to copy its rows.
 */
#include "JetWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace jetwriter {

namespace {

// Page layout of Jet 4.0.  All numbers in the file are little-endian.
constexpr int kPageSize = 4096;
constexpr int kDataHeader = 14;       // type, 1, free space, owner page, stamp, row count
constexpr int kRowCountOffset = 12;   // row count, then the row offsets from 14
// 4096 - 14 - 2 = 4080: what is left after the header and the row's own 2-byte offset entry.
constexpr int kMaxRowBytes = kPageSize - kDataHeader - 2;  // one row alone on a page

constexpr int kInlineMemoBytes = 1000;            // longer memos go to LVAL pages
// 4080 - 4 = 4076 bytes of data in each piece of a chain.
constexpr int kLvalChunkBytes = kMaxRowBytes - 4;  // a chained LVAL row starts with the next pointer
constexpr int kMaxNameChars = 64;
// The constructor of Jet4Writer has to reserve this number before any other page is allocated,
// since nothing else keeps it free.
constexpr std::uint32_t kCatalogPage = 2;  // MSysObjects' definition, where readers look for it
// Usage maps are rows on a map page; a map of type 0 holding more than this
// many bitmap bytes is written as type 1, a list of bitmap pages, instead.
constexpr int kInlineMapBytes = 3900;

using Page = std::array<std::uint8_t, kPageSize>;

// Stores byte by byte through shifts, so the result doesn't depend on the host's byte order and p
// needs no alignment. Bits above the low 16 are dropped, which put32 relies on when it passes the
// whole value for the lower half.
void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

void append16(std::string& s, std::uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void append32(std::string& s, std::uint32_t v) {
    append16(s, v & 0xFFFF);
    append16(s, v >> 16);
}

// A page and a row on it, as Jet points at rows: the row number in the low
// byte, the page number above it.
std::uint32_t pageRow(std::uint32_t page, int row) {
    // Only 24 bits remain for the page number beside the row byte. Page 0x123, row 4 becomes
    // 0x12304. The row must stay below 256 or it would spill into the page number, which is why
    // pages are closed at 255 rows.
    if (page > 0xFFFFFF) throw std::runtime_error("Jet file too large: page " + std::to_string(page));
    return (page << 8) | static_cast<std::uint32_t>(row);
}

// UTF-8 in, UTF-16LE bytes out (characters past U+FFFF as surrogate pairs).
std::string utf16le(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    size_t i = 0;
    // Throws on every call, so the code after a call to it never runs with cp or extra unset.
    auto bad = [&] { throw std::runtime_error("not UTF-8 text: \"" + utf8 + "\""); };
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp;
        int extra;
        // The lead byte gives both the first bits of the character and the number of continuation
        // bytes to follow, 0 to 3. A stray continuation byte matches none of the patterns and ends
        // in bad().
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            bad();
        }
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text throws instead of reading past it.
        if (i + extra >= utf8.size()) bad();
        for (int k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(utf8[i + k]);
            if ((d & 0xC0) != 0x80) bad();
            cp = (cp << 6) | (d & 0x3F);
        }
        i += extra + 1;
        // U+1F600 becomes 0xF600 after the subtraction; its upper bits 0x3D give 0xD83D and its
        // lower ten bits 0x200 give 0xDE00. Such a character therefore counts as two wherever
        // lengths are measured in 2-byte units.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            append16(out, 0xD800 + (cp >> 10));
            append16(out, 0xDC00 + (cp & 0x3FF));
        } else {
            append16(out, cp);
        }
    }
    return out;
}

// Text, Memo and Ole go to the variable-length part of a row. The rest have a set place in the
// fixed part, apart from Boolean, which counts as fixed but takes no bytes there.
bool isFixed(Type t) { return t != Type::Text && t != Type::Memo && t != Type::Ole; }

// Bytes a fixed column takes in the row; a Boolean lives in the null mask.
int fixedSize(Type t) {
    switch (t) {
        case Type::Boolean: return 0;
        case Type::Byte: return 1;
        case Type::Integer: return 2;
        case Type::LongInteger: return 4;
        case Type::Single: return 4;
        case Type::Currency:
        case Type::Double:
        case Type::DateTime: return 8;
        case Type::Text:
        case Type::Memo:
        case Type::Ole: return 0;
    }
    return 0;
}

// The file, page by page.  Pages are numbered when allocated and may be
// written in any order.
class PageFile {
public:
    explicit PageFile(const std::string& path) : path_(path) {
        file_ = std::fopen(path.c_str(), "wb");
        if (!file_) throw std::runtime_error("Cannot create file " + path);
    }
    ~PageFile() {
        if (file_) std::fclose(file_);
    }
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    // Hands out the next number without touching the file. The caller owes the page a write()
    // before close(). Numbers only go up, and usageMap depends on that.
    std::uint32_t allocate() { return pages_++; }

    void write(std::uint32_t page, const Page& bytes) {
        // The cast comes before the multiplication so that the offset is computed in off_t; in 32
        // bits it would wrap from page 1048576 on, at 4 GiB. Seeking past the current end is fine,
        // as the gap is filled when the pages in between are written.
        if (fseeko(file_, static_cast<off_t>(page) * kPageSize, SEEK_SET) != 0 ||
            std::fwrite(bytes.data(), 1, kPageSize, file_) != kPageSize)
            throw std::runtime_error("Cannot write file " + path_);
    }

    void close() {
        // Every allocated page has been written, so the file ends on a page boundary.
        if (std::fclose(file_) != 0) {
            file_ = nullptr;
            throw std::runtime_error("Cannot write file " + path_);
        }
        file_ = nullptr;
    }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    std::uint32_t pages_ = 0;
};

// A data page being filled: row offsets grow from the header, rows from
// the end of the page towards them.
class DataPage {
public:
    // Resets the page for reuse, so one object can serve page after page. The owner is the page of
    // the table's definition; for LVAL pages it is 0 and writeLvalPage later puts a tag in its
    // place.
    void start(std::uint32_t owner) {
        bytes_.fill(0);
        bytes_[0] = 0x01;
        bytes_[1] = 0x01;
        put32(&bytes_[4], owner);
        rows_ = 0;
        freeEnd_ = kPageSize;
    }
    int rows() const { return rows_; }
    // Counts the offset entry the new row would need as well as its bytes. On an empty page 14 + 2
    // + 4080 = 4096 just fits. add() makes no check of its own, so callers must ask here first or
    // know the length is within kMaxRowBytes.
    bool fits(size_t len) const {
        return kDataHeader + 2 * (rows_ + 1) + static_cast<int>(len) <= freeEnd_;
    }
    // Returns the row number on this page.
    int add(const std::string& row) {
        // A first row of 100 bytes lands at 3996; that offset is stored at byte 14, the row count
        // becomes 1 and the free space 3996 - 16 = 3980. The free space is computed after the
        // count goes up, so that it excludes the new offset entry.
        freeEnd_ -= static_cast<int>(row.size());
        std::memcpy(&bytes_[freeEnd_], row.data(), row.size());
        put16(&bytes_[kDataHeader + 2 * rows_], freeEnd_);
        ++rows_;
        put16(&bytes_[kRowCountOffset], rows_);
        put16(&bytes_[2], freeEnd_ - (kDataHeader + 2 * rows_));
        return rows_ - 1;
    }
    const Page& bytes() const { return bytes_; }

private:
    Page bytes_{};
    int rows_ = 0;
    int freeEnd_ = kPageSize;
};

// A column with its place in a row worked out by layout(). varIndex has meaning only for
// variable-length columns and fixedOffset only for fixed ones; the other stays 0.
struct ColumnLayout {
    Column column;
    std::string ucs2Name;
    int number = 0;       // 0-based, also the bit in the null mask
    int varIndex = 0;     // place in the variable-length offset table
    int fixedOffset = 0;  // after the 2-byte column count
};

// All that is known of one table while it is being written. The definition page is written last,
// as it carries the row count and points at the usage maps, but its number is taken first because
// every data page names it as owner.
struct TableState {
    std::string name;
    std::uint32_t tdefPage = 0;
    bool system = false;
    std::vector<ColumnLayout> columns;
    int varCount = 0;
    int fixedBytes = 0;
    std::uint32_t rowCount = 0;
    // Ascending because pages are appended as they are allocated. Gaps are normal, since LVAL
    // pages draw numbers from the same counter.
    std::vector<std::uint32_t> dataPages;  // ascending
    DataPage page;
    std::uint32_t pageNumber = 0;
    bool pageOpen = false;
};

// Renders a value for error messages only. Strings are cut to 40 bytes, and 17 significant digits
// are enough to tell any two doubles apart.
std::string describe(const Value& v) {
    struct {
        std::string operator()(const Null&) const { return "NULL"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", d);
            return buf;
        }
        std::string operator()(const std::string& s) const { return "\"" + s.substr(0, 40) + "\""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    } visitor;
    return std::visit(visitor, v);
}

// The whole number a value holds, if it holds one exactly.
bool wholeNumber(const Value& v, std::int64_t& out) {
    if (auto i = std::get_if<std::int64_t>(&v)) {
        out = *i;
        return true;
    }
    if (auto b = std::get_if<bool>(&v)) {
        out = *b ? 1 : 0;
        return true;
    }
    if (auto d = std::get_if<double>(&v)) {
        // The bound lies a little under 2^63 (about 9.223e18), so the cast below stays within the
        // range of a 64-bit integer.
        if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.2e18) {
            out = static_cast<std::int64_t>(*d);
            return true;
        }
    }
    return false;
}

// The value as a double, if no digits are lost. Bools are refused here, unlike in wholeNumber.
bool floatingNumber(const Value& v, double& out) {
    if (auto d = std::get_if<double>(&v)) {
        out = *d;
        return true;
    }
    if (auto i = std::get_if<std::int64_t>(&v)) {
        out = static_cast<double>(*i);
        // Converts back to see whether the double still holds the same integer. 9007199254740993
        // (2^53 + 1) would come back as 9007199254740992 and is refused.
        if (static_cast<std::int64_t>(out) != *i) return false;
        return true;
    }
    return false;
}

}  // namespace

// The whole state of a writer: finished tables, the one being filled, and the open LVAL page. At
// most one table is open at a time, and inTable tells whether current holds it. The LVAL page is
// not tied to a table; it stays open across tables until it is full or the file is closed.
struct Jet4Writer::State {
    explicit State(const std::string& path) : file(path) {}

    PageFile file;
    std::vector<TableState> done;  // finished tables, rows no longer kept
    TableState current;
    bool inTable = false;
    bool closed = false;
    // The LVAL page that single-row memos are being packed into.
    DataPage lval;
    std::uint32_t lvalNumber = 0;
    bool lvalOpen = false;

    // rowCount goes up only after a row is stored, so adding one names the row being encoded,
    // counted from 1.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("table \"" + current.name + "\", row " + std::to_string(current.rowCount + 1) +
                                 ": " + what);
    }

    // Gives each column its place in a row. For LongInteger, Text, Double the fixed offsets are 0
    // and 4, fixedBytes ends at 12, and Text gets varIndex 0. A Boolean adds nothing to the
    // offset, so it shares one with the next fixed column; that does no harm because encodeRow
    // keeps its value in the null mask.
    static void layout(TableState& t, const std::vector<Column>& columns) {
        if (columns.empty()) throw std::runtime_error("table \"" + t.name + "\" has no columns");
        if (columns.size() > 255) throw std::runtime_error("table \"" + t.name + "\" has too many columns");
        int fixedOffset = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            ColumnLayout c;
            c.column = columns[i];
            c.ucs2Name = utf16le(c.column.name);
            // Names are measured in 2-byte units after conversion, so a character outside the
            // 16-bit range uses up two of the 64.
            if (c.ucs2Name.empty() || c.ucs2Name.size() / 2 > kMaxNameChars)
                throw std::runtime_error("table \"" + t.name + "\": bad column name \"" + c.column.name + "\"");
            if (c.column.type == Type::Text && (c.column.maxChars < 1 || c.column.maxChars > 255))
                throw std::runtime_error("table \"" + t.name + "\", column \"" + c.column.name +
                                         "\": a text column holds 1 to 255 characters");
            c.number = static_cast<int>(i);
            if (isFixed(c.column.type)) {
                c.fixedOffset = fixedOffset;
                fixedOffset += fixedSize(c.column.type);
            } else {
                c.varIndex = t.varCount++;
            }
            t.columns.push_back(std::move(c));
        }
        t.fixedBytes = fixedOffset;
    }

    void begin(const std::string& name, const std::vector<Column>& columns, bool system) {
        // Must come first: the assignment below would discard the previous table, with its open
        // data page and row count.
        finishTable();
        current = TableState{};
        current.name = name;
        current.system = system;
        std::string ucs2 = utf16le(name);
        if (ucs2.empty() || ucs2.size() / 2 > kMaxNameChars) throw std::runtime_error("bad table name \"" + name + "\"");
        // Jet matches names without regard to case, as readers do.
        auto folded = [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        };
        for (const auto& t : done)
            if (folded(t.name) == folded(name)) throw std::runtime_error("table \"" + name + "\" written twice");
        layout(current, columns);
        // Taken before any data page exists, since add() stamps this number on each of them. The
        // system table uses its reserved page instead.
        current.tdefPage = system ? kCatalogPage : file.allocate();
        inTable = true;
    }

    // Stores a memo longer than fits inline on LVAL pages; returns the
    // 12-byte field that points at it.
    std::string storeLong(const std::string& data) {
        std::string field;
        if (static_cast<int>(data.size()) <= kMaxRowBytes) {
            // One LVAL row (type 1), packed with others on a shared page.
            if (!lvalOpen || !lval.fits(data.size()) || lval.rows() >= 255) {
                flushLval();
                lvalNumber = file.allocate();
                lval.start(0);
                lvalOpen = true;
            }
            int row = lval.add(data);
            // The top two bits of the length word tell readers where the data is: 0x80000000 for
            // inline (set in encodeRow), 0x40000000 for a single LVAL row, neither for a chain.
            append32(field, static_cast<std::uint32_t>(data.size()) | 0x40000000u);
            append32(field, pageRow(lvalNumber, row));
            append32(field, 0);
            return field;
        }
        // A chain of LVAL pages (type 2): each row starts with the page and
        // row of the next piece, zero on the last.
        size_t pieces = (data.size() + kLvalChunkBytes - 1) / kLvalChunkBytes;
        std::vector<std::uint32_t> pages;
        // All pages are numbered before the first is written, because each piece has to name the
        // page of the one after it.
        for (size_t i = 0; i < pieces; ++i) pages.push_back(file.allocate());
        for (size_t i = 0; i < pieces; ++i) {
            std::string row;
            // Each chain page holds a single row, hence row 0 in every pointer. With the 4-byte
            // pointer a full piece is exactly kMaxRowBytes, so p.add() needs no fits() check.
            append32(row, i + 1 < pieces ? pageRow(pages[i + 1], 0) : 0);
            row += data.substr(i * kLvalChunkBytes, kLvalChunkBytes);
            DataPage p;
            p.start(0);
            p.add(row);
            writeLvalPage(pages[i], p);
        }
        if (data.size() > 0x3FFFFFFF) fail("memo too long");
        append32(field, static_cast<std::uint32_t>(data.size()));
        append32(field, pageRow(pages[0], 0));
        append32(field, 0);
        return field;
    }

    void writeLvalPage(std::uint32_t number, const DataPage& p) {
        // Works on a copy because the tag overwrites the owner field at offset 4, and the DataPage
        // itself is left as it was.
        Page bytes = p.bytes();
        std::memcpy(&bytes[4], "LVAL", 4);
        file.write(number, bytes);
    }

    // Does nothing when no page is open, so both storeLong and close can call it without checking.
    void flushLval() {
        if (lvalOpen) writeLvalPage(lvalNumber, lval);
        lvalOpen = false;
    }

    // The bytes of one fixed column's value.
    void encodeFixed(const ColumnLayout& c, const Value& v, std::uint8_t* out) {
        const std::string& col = c.column.name;
        auto wrong = [&]() { fail("column \"" + col + "\": value " + describe(v) + " does not fit"); };
        std::int64_t i = 0;
        double d = 0;
        switch (c.column.type) {
            case Type::Byte:
                if (!wholeNumber(v, i) || i < 0 || i > 255) wrong();
                out[0] = static_cast<std::uint8_t>(i);
                break;
            case Type::Integer:
                if (!wholeNumber(v, i) || i < -32768 || i > 32767) wrong();
                // Goes through the signed 16-bit type to keep two's complement: -1 is stored as FF
                // FF.
                put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(i)));
                break;
            case Type::LongInteger:
                if (!wholeNumber(v, i) || i < std::numeric_limits<std::int32_t>::min() ||
                    i > std::numeric_limits<std::int32_t>::max())
                    wrong();
                put32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(i)));
                break;
            case Type::Currency: {
                // Currency is a 64-bit count of ten-thousandths: 12.5 becomes 125000. Whole
                // numbers are multiplied as integers, which avoids rounding, and the limit keeps i
                // * 10000 within 64 bits. Other doubles are rounded to four decimals, with 9.2e14
                // as the matching limit. Anything else, text included, is refused.
                std::int64_t units;
                if (wholeNumber(v, i) && std::llabs(i) < 922337203685477LL) {
                    units = i * 10000;
                } else if (floatingNumber(v, d) && std::fabs(d) < 9.2e14) {
                    units = std::llround(d * 10000.0);
                } else {
                    wrong();
                }
                put32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(units)));
                put32(out + 4, static_cast<std::uint32_t>(static_cast<std::uint64_t>(units) >> 32));
                break;
            }
            case Type::Single: {
                if (!floatingNumber(v, d)) wrong();
                float f = static_cast<float>(d);
                std::memcpy(out, &f, 4);
                break;
            }
            case Type::Double:
            case Type::DateTime:
                if (!floatingNumber(v, d)) wrong();
                std::memcpy(out, &d, 8);
                break;
            default:
                break;
        }
    }

    // Builds the bytes of one row: column count, fixed values, variable values, their offset table
    // and the null mask. Long memos are sent to LVAL pages on the way, so encoding a row can
    // already allocate and write pages.
    std::string encodeRow(const std::vector<Value>& values) {
        TableState& t = current;
        if (values.size() != t.columns.size())
            fail(std::to_string(values.size()) + " values for " + std::to_string(t.columns.size()) + " columns");
        const int n = static_cast<int>(t.columns.size());
        // A set bit means the column has a value. Column 9 is bit 1 of byte 1.
        std::vector<std::uint8_t> nullMask((n + 7) / 8, 0);
        std::string fixed(t.fixedBytes, '\0');
        std::vector<std::string> vars(t.varCount);
        std::vector<int> memoColumns;  // inline memos, which may yet move out
        std::vector<std::string> memoData(t.varCount);

        for (const ColumnLayout& c : t.columns) {
            const Value& v = values[c.number];
            const bool isNull = std::holds_alternative<Null>(v);
            if (c.column.type == Type::Boolean) {
                // The value is the column's bit in the null mask, so there is no NULL.
                std::int64_t i = 0;
                // Doubles are turned away by hand because wholeNumber would accept 1.0. A NULL
                // fails as well, since wholeNumber finds no number in it.
                if (std::holds_alternative<double>(v) || !wholeNumber(v, i) || (i != 0 && i != 1))
                    fail("column \"" + c.column.name + "\": a Boolean takes true or false, not " + describe(v));
                if (i == 1) nullMask[c.number / 8] |= 1 << (c.number % 8);
                continue;
            }
            // The column's bytes stay zero, or its variable part empty, and the clear bit is what
            // marks it as NULL. An empty text looks the same in the data but has its bit set.
            if (isNull) continue;
            nullMask[c.number / 8] |= 1 << (c.number % 8);
            if (isFixed(c.column.type)) {
                encodeFixed(c, v, reinterpret_cast<std::uint8_t*>(&fixed[c.fixedOffset]));
                continue;
            }
            auto s = std::get_if<std::string>(&v);
            if (!s) fail("column \"" + c.column.name + "\": text expected, not " + describe(v));
            std::string data;
            // Caught and thrown again through fail() so that the message for text that isn't UTF-8
            // also names the row and the column. Ole data is taken byte for byte and can't fail
            // here.
            try {
                data = c.column.type == Type::Ole ? *s : utf16le(*s);
            } catch (const std::runtime_error& e) {
                fail("column \"" + c.column.name + "\": " + e.what());
            }
            if (c.column.type == Type::Text) {
                if (static_cast<int>(data.size() / 2) > c.column.maxChars)
                    fail("column \"" + c.column.name + "\": text longer than " + std::to_string(c.column.maxChars) +
                         " characters");
                vars[c.varIndex] = std::move(data);
            } else if (static_cast<int>(data.size()) <= kInlineMemoBytes) {
                memoColumns.push_back(c.varIndex);
                // An inline memo is a 12-byte field with the flagged length, followed directly by
                // the data. An empty memo still gets its 12 bytes. The bare data is kept in
                // memoData in case the row turns out too long and the memo has to move.
                std::string field;
                append32(field, static_cast<std::uint32_t>(data.size()) | 0x80000000u);
                append32(field, 0);
                append32(field, 0);
                vars[c.varIndex] = field + data;
                memoData[c.varIndex] = std::move(data);
            } else {
                vars[c.varIndex] = storeLong(data);
            }
        }

        // For a LongInteger and the Text "ab" this gives 17 bytes: the count 2, four bytes of
        // number, the text at offset 6, its end 10, the offset 6, the variable count 1 and the
        // mask 0x03. Offsets are stored last column first and counted from the start of the row.
        // Without variable columns all three parts of the offset table are left out.
        auto assemble = [&]() {
            std::string row;
            append16(row, n);
            row += fixed;
            if (t.varCount > 0) {
                std::vector<std::uint32_t> offsets;
                for (const std::string& var : vars) {
                    offsets.push_back(static_cast<std::uint32_t>(row.size()));
                    row += var;
                }
                append16(row, row.size());  // end of the variable data
                for (int k = t.varCount - 1; k >= 0; --k) append16(row, offsets[k]);
                append16(row, t.varCount);
            }
            row.append(reinterpret_cast<const char*>(nullMask.data()), nullMask.size());
            return row;
        };

        std::string row = assemble();
        // Too long for a page: move the longest inline memos out, one by one.
        while (static_cast<int>(row.size()) > kMaxRowBytes && !memoColumns.empty()) {
            auto longest = std::max_element(memoColumns.begin(), memoColumns.end(), [&](int a, int b) {
                return memoData[a].size() < memoData[b].size();
            });
            vars[*longest] = storeLong(memoData[*longest]);
            memoColumns.erase(longest);
            row = assemble();
        }
        if (static_cast<int>(row.size()) > kMaxRowBytes) fail("row too long for a page");
        return row;
    }

    void add(const std::vector<Value>& values) {
        if (!inTable) throw std::runtime_error("a row before any table");
        // Encoded before a page is chosen, as the length decides whether the row still fits. A row
        // that throws leaves the data page and rowCount unchanged.
        std::string row = encodeRow(values);
        TableState& t = current;
        if (!t.pageOpen || !t.page.fits(row.size()) || t.page.rows() >= 255) {
            flushDataPage();
            t.pageNumber = file.allocate();
            t.page.start(t.tdefPage);
            t.pageOpen = true;
            t.dataPages.push_back(t.pageNumber);
        }
        t.page.add(row);
        ++t.rowCount;
    }

    void flushDataPage() {
        if (current.pageOpen) file.write(current.pageNumber, current.page.bytes());
        current.pageOpen = false;
    }

    // A usage map row naming the table's data pages: type 0 is a start page
    // and a bitmap; type 1 lists bitmap pages each covering a fixed range.
    std::string usageMap(const std::vector<std::uint32_t>& pages) {
        std::string map;
        if (pages.empty()) {
            map.push_back(0);
            append32(map, 0);
            return map;
        }
        const std::uint32_t first = pages.front();
        const std::uint32_t span = pages.back() - first + 1;
        // Covers a span of up to 3900 * 8 = 31200 pages between the first and last data page,
        // whatever lies between them.
        if ((span + 7) / 8 <= static_cast<std::uint32_t>(kInlineMapBytes)) {
            map.push_back(0);
            append32(map, first);
            std::string bits((span + 7) / 8, '\0');
            // Bits count from the first page: pages 10, 11 and 13 give the single byte 0x0B.
            for (std::uint32_t p : pages) bits[(p - first) / 8] |= static_cast<char>(1 << ((p - first) % 8));
            return map + bits;
        }
        // A bitmap page has 4092 bytes after its 4-byte header, so it covers 32736 pages. Unlike
        // in type 0, ranges count from page 0 of the file: page 40000 is in range 1, bit 7264.
        const std::uint32_t perPage = (kPageSize - 4) * 8;
        const std::uint32_t count = pages.back() / perPage + 1;
        if (1 + 4 * count > static_cast<std::uint32_t>(kMaxRowBytes)) throw std::runtime_error("Jet file too large");
        std::vector<std::uint32_t> bitmapPages(count, 0);
        std::vector<Page> bitmaps(count);
        for (std::uint32_t p : pages) {
            std::uint32_t k = p / perPage, bit = p % perPage;
            // A bitmap page is allocated only for a range that holds one of the table's pages.
            // Other ranges keep 0 in the list, which holds their position so that readers can
            // still find a range by its index.
            if (!bitmapPages[k]) {
                bitmapPages[k] = file.allocate();
                bitmaps[k].fill(0);
                bitmaps[k][0] = 0x05;
                bitmaps[k][1] = 0x01;
            }
            bitmaps[k][4 + bit / 8] |= static_cast<std::uint8_t>(1 << (bit % 8));
        }
        map.push_back(1);
        for (std::uint32_t k = 0; k < count; ++k) {
            append32(map, bitmapPages[k]);
            if (bitmapPages[k]) file.write(bitmapPages[k], bitmaps[k]);
        }
        return map;
    }

    // Writes the table's usage maps and its definition page.
    void finishTable() {
        if (!inTable) return;
        flushDataPage();
        TableState& t = current;

        const std::uint32_t mapPage = t.system ? 1 : file.allocate();
        DataPage maps;
        maps.start(0);
        std::string used = usageMap(t.dataPages);
        std::string free = usageMap({});
        // fits() allows for one new offset entry; the extra 2 bytes are for the second row's.
        if (!maps.fits(used.size() + free.size() + 2)) throw std::runtime_error("usage map too large");
        int usedRow = maps.add(used);
        int freeRow = maps.add(free);
        file.write(mapPage, maps.bytes());

        std::string d;  // the definition from offset 8
        append32(d, 0);  // length, filled in below
        append32(d, 0);
        append32(d, t.rowCount);
        // The fields from here on are found by position, so adding, dropping or resizing one
        // shifts all that follow.
        append32(d, 0);  // next autonumber
        d.append(16, '\0');
        d.push_back(t.system ? 0x53 : 0x4E);
        append16(d, t.columns.size());  // columns a row can have
        append16(d, t.varCount);
        append16(d, t.columns.size());
        append32(d, 0);  // logical indexes
        append32(d, 0);  // index entries
        append32(d, pageRow(mapPage, usedRow));
        append32(d, pageRow(mapPage, freeRow));
        for (const ColumnLayout& c : t.columns) {
            const bool fixed = isFixed(c.column.type);
            // The enumerator's number goes into the file as it is, so the values of Type are part
            // of the file format and can't be renumbered.
            d.push_back(static_cast<char>(c.column.type));
            append32(d, 0);
            append16(d, c.number);
            append16(d, fixed ? c.number : c.varIndex);
            append16(d, c.number);
            const bool textual = c.column.type == Type::Text || c.column.type == Type::Memo;
            append16(d, textual ? 0x0409 : 0);  // sort order: General
            append16(d, 0);
            d.push_back(fixed ? 0x03 : 0x02);  // fixed length, updatable
            d.push_back(0);                    // text not compressed
            append32(d, 0);
            append16(d, fixed ? c.fixedOffset : 0);
            // Text gives its limit in bytes, two per character. A Boolean is declared with length
            // 1 although fixedSize() is 0 and it takes no room in the row.
            int length = c.column.type == Type::Text      ? c.column.maxChars * 2
                         : !fixed                         ? 0
                         : c.column.type == Type::Boolean ? 1
                                                          : fixedSize(c.column.type);
            append16(d, length);
        }
        // Names follow in a second pass because all the column entries come first, in the same
        // order, each name with its length in bytes.
        for (const ColumnLayout& c : t.columns) {
            append16(d, c.ucs2Name.size());
            d += c.ucs2Name;
        }
        // The definition has to fit on one page, a limit often reached before 255 columns. The
        // first 63 bytes are taken, and each column needs 25 bytes plus 2 and its name: with names
        // of 10 characters that is 47, so 85 columns fit and 86 don't.
        if (8 + d.size() >= static_cast<size_t>(kPageSize)) throw std::runtime_error("table \"" + t.name + "\": too many columns");
        Page page{};
        page[0] = 0x02;
        page[1] = 0x01;
        put16(&page[2], static_cast<std::uint32_t>(kPageSize - 8 - d.size() - 8));
        std::memcpy(&page[8], d.data(), d.size());
        // Has to come after the memcpy, which would put the zero placeholder back.
        put32(&page[8], static_cast<std::uint32_t>(d.size()));
        file.write(t.tdefPage, page);

        t.page = DataPage{};
        done.push_back(std::move(t));
        current = TableState{};
        inTable = false;
    }

    void writeHeader() {
        Page page{};
        page[1] = 0x01;
        std::memcpy(&page[4], "Standard Jet DB", 15);
        put32(&page[0x14], 1);  // Jet 4
        // The block from 0x18 is masked with RC4 under a fixed key; readers
        // unmask it to find the code page, the database key (0: pages are
        // not encrypted) and the sort order.
        put16(&page[0x3C], 1251);
        put32(&page[0x3E], 0);
        put32(&page[0x6E], 0x0409);
        const double created = 36892.0;  // 2001-01-01, so that the file is the same every time
        std::memcpy(&page[0x72], &created, 8);
        // Must follow all the fields above, as it masks 128 bytes from 0x18 up to 0x97, the zero
        // ones included. A field set afterwards would be garbled when readers unmask the block.
        rc4(&page[0x18], 128);
        file.write(0, page);
    }

    // Plain RC4: the key shuffles a table of 256 bytes, from which a stream of bytes is drawn and
    // XORed onto the data in place. Applying it twice restores the data, so the same steps mask
    // and unmask.
    static void rc4(std::uint8_t* data, int length) {
        const std::uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};  // 0x6B39DAC7, little-endian
        std::uint8_t s[256];
        for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
        for (int i = 0, j = 0; i < 256; ++i) {
            j = (j + key[i % 4] + s[i]) & 0xFF;
            std::swap(s[i], s[j]);
        }
        for (int n = 0, i = 0, j = 0; n < length; ++n) {
            i = (i + 1) & 0xFF;
            j = (j + s[i]) & 0xFF;
            std::swap(s[i], s[j]);
            data[n] ^= s[(s[i] + s[j]) & 0xFF];
        }
    }

    // MSysObjects: one row for itself and one per user table, whose Id is
    // the page of the table's definition.
    void writeCatalog() {
        std::vector<Column> columns = {
            {"Id", Type::LongInteger},   {"ParentId", Type::LongInteger}, {"Name", Type::Text, 128},
            {"Type", Type::Integer},     {"DateCreate", Type::DateTime},  {"DateUpdate", Type::DateTime},
            {"Flags", Type::LongInteger}, {"ForeignName", Type::Text, 128}, {"LvProp", Type::Memo},
        };
        // LvProp is a long binary column in Jet's own files; it stays NULL here.
        columns.back().type = Type::Ole;
        std::vector<TableState> users = std::move(done);
        done.clear();
        begin("MSysObjects", columns, true);
        const double created = 36892.0;
        const std::int64_t tablesContainer = 0x0F000001;
        auto row = [&](std::uint32_t id, const std::string& name, std::int64_t flags) {
            // Values stand in the order of the columns above. The numbers are cast to 64-bit
            // integers, the integer type that Value holds.
            add({std::int64_t(id), tablesContainer, name, std::int64_t(1), created, created, flags, Null{}, Null{}});
        };
        // The flag is given as the lowest 32-bit integer because a LongInteger takes signed values
        // only; put32 stores it as 0x80000000.
        row(kCatalogPage, "MSysObjects", std::numeric_limits<std::int32_t>::min());  // flag 0x80000000: system
        for (const TableState& t : users) row(t.tdefPage, t.name, 0);
        finishTable();
    }

    // A file is readable only after this has run, since the catalog and the header are written
    // here. The LVAL page can go out before the catalog because the catalog leaves its long column
    // NULL and stores nothing there. closed is set last, so a second call after success does
    // nothing.
    void close() {
        if (closed) return;
        finishTable();
        flushLval();
        writeCatalog();
        writeHeader();
        file.close();
        closed = true;
    }
};

Jet4Writer::Jet4Writer(const std::string& path) : state_(std::make_unique<State>(path)) {
    // Pages 0 to 2 are the header, MSysObjects' usage maps and its definition.
    for (int i = 0; i < 3; ++i) state_->file.allocate();
}

// Defined here, where State is complete, because unique_ptr needs the full type to delete it. It
// doesn't finish the file; only close() does.
Jet4Writer::~Jet4Writer() = default;

void Jet4Writer::beginTable(const std::string& name, const std::vector<Column>& columns) {
    // The prefix is kept for system tables; writeCatalog calls State::begin directly and so
    // bypasses this check.
    if (name.size() >= 4 && name.compare(0, 4, "MSys") == 0) throw std::runtime_error("reserved table name " + name);
    state_->begin(name, columns, false);
}

void Jet4Writer::addRow(const std::vector<Value>& row) { state_->add(row); }

void Jet4Writer::close() { state_->close(); }

void writeJet4(const std::string& path, const std::vector<Table>& tables) {
    Jet4Writer writer(path);
    for (const Table& t : tables) {
        writer.beginTable(t.name, t.columns);
        for (const auto& row : t.rows) writer.addRow(row);
    }
    writer.close();
}

// ---------------------------------------------------------------------------
// From SQLite

namespace {

// Owns a read-only SQLite connection. Statements prepared on it must be finalized before it is
// destroyed, as sqlite3_close refuses to close a connection that still has some; declaring the
// SqliteFile before its Statement objects ensures that.
class SqliteFile {
public:
    explicit SqliteFile(const std::string& path) : path_(path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            // SQLite usually returns a handle even when opening fails, and the destructor doesn't
            // run for a constructor that throws, so it is closed here. The message is copied first
            // because it belongs to the handle.
            sqlite3_close(db_);
            throw std::runtime_error("Cannot open " + path + ": " + message);
        }
    }
    ~SqliteFile() { sqlite3_close(db_); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // The caller owns the returned statement and has to finalize it, which Statement does.
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(path_ + ": " + sqlite3_errmsg(db_) + " in " + sql);
        return st;
    }
    void check(int rc) {
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(path_ + ": " + sqlite3_errmsg(db_));
    }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

// Ties a prepared statement to a scope, so it is finalized even when a row handler throws halfway
// through a table.
struct Statement {
    Statement(SqliteFile& f, const std::string& sql) : file(f), st(f.prepare(sql)) {}
    ~Statement() { sqlite3_finalize(st); }
    bool step() {
        int rc = sqlite3_step(st);
        file.check(rc);
        return rc == SQLITE_ROW;
    }
    SqliteFile& file;
    sqlite3_stmt* st;
};

// A name as an SQL identifier (") or string literal (').
std::string quoted(const std::string& name, char quote = '"') {
    std::string q(1, quote);
    for (char c : name) {
        q += c;
        if (c == quote) q += c;
    }
    return q + quote;
}

// SQLite's type affinity of a declared column type.
enum class Affinity { Integer, Real, Text, Other };

Affinity affinity(std::string declared) {
    std::transform(declared.begin(), declared.end(), declared.begin(), [](unsigned char c) { return std::toupper(c); });
    // The order of the tests is SQLite's own and matters: a type with INT anywhere in it is
    // Integer even if it also matches a later test, as FLOATING POINT does. Types such as NUMERIC
    // or BLOB, or none at all, end as Other and are settled by the values.
    if (declared.find("INT") != std::string::npos) return Affinity::Integer;
    if (declared.find("CHAR") != std::string::npos || declared.find("CLOB") != std::string::npos ||
        declared.find("TEXT") != std::string::npos)
        return Affinity::Text;
    if (declared.find("REAL") != std::string::npos || declared.find("FLOA") != std::string::npos ||
        declared.find("DOUB") != std::string::npos)
        return Affinity::Real;
    return Affinity::Other;
}

// UTF-16 code units of a UTF-8 text.
size_t utf16Length(const unsigned char* s, int bytes) {
    size_t n = 0;
    for (int i = 0; i < bytes; ++i) {
        // Counts lead bytes and skips continuation bytes. A 4-byte character counts 2 for its
        // surrogate pair, which matches the units in which encodeRow checks text length.
        if ((s[i] & 0xC0) != 0x80) n += (s[i] & 0xF8) == 0xF0 ? 2 : 1;
    }
    return n;
}

Value cell(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL: return Null{};
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT: return sqlite3_column_double(st, i);
        default: {
            // The text is fetched before its length, since the fetch may convert the value and the
            // length then refers to the UTF-8 form. Passing the length keeps zero bytes inside the
            // text. Blobs take this path too.
            const unsigned char* text = sqlite3_column_text(st, i);
            return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(st, i));
        }
    }
}

struct SqliteTable {
    std::string name;
    std::vector<Column> columns;
};

// The user tables and their Jet columns.  A column typed by its values
// (no declared type SQLite recognises) is LongInteger when every value is
// a whole number, Double when every value is a number, else textual.
std::vector<SqliteTable> sqliteSchema(SqliteFile& db) {
    std::vector<SqliteTable> tables;
    // The underscore is escaped because LIKE treats it as a wildcard; unescaped, a user table
    // called "sqlites1" would be left out as well.
    Statement list(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
    while (list.step()) tables.push_back({reinterpret_cast<const char*>(sqlite3_column_text(list.st, 0)), {}});

    for (SqliteTable& t : tables) {
        std::vector<Affinity> affinities;
        // Ordered by cid because the loops below and readRows address the columns of SELECT * by
        // the same index.
        Statement info(db, "SELECT name, type FROM pragma_table_info(" + quoted(t.name, '\'') + ") ORDER BY cid");
        while (info.step()) {
            t.columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(info.st, 0)), Type::LongInteger});
            affinities.push_back(affinity(reinterpret_cast<const char*>(sqlite3_column_text(info.st, 1))));
        }
        const size_t n = t.columns.size();
        std::vector<bool> allWhole(n, true), allNumbers(n, true), longOrMultiline(n, false);
        Statement rows(db, "SELECT * FROM " + quoted(t.name));
        while (rows.step()) {
            for (size_t i = 0; i < n; ++i) {
                // Read before sqlite3_column_text, which may convert the value, after which SQLite
                // no longer defines the type it reports.
                int type = sqlite3_column_type(rows.st, static_cast<int>(i));
                if (type == SQLITE_NULL) continue;
                if (type != SQLITE_INTEGER) allWhole[i] = false;
                if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) allNumbers[i] = false;
                const unsigned char* s = sqlite3_column_text(rows.st, static_cast<int>(i));
                int bytes = sqlite3_column_bytes(rows.st, static_cast<int>(i));
                // 255 is the most a Text column can hold, so a single longer value, or one with a
                // line break, makes a textual column a Memo.
                if (utf16Length(s, bytes) > 255 || std::memchr(s, '\n', bytes) || std::memchr(s, '\r', bytes))
                    longOrMultiline[i] = true;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            Affinity a = affinities[i];
            // A column without values keeps both flags and becomes LongInteger. A declared type
            // wins over the values: an INTEGER column is LongInteger even if it holds 3000000000,
            // and encodeFixed then throws on that row.
            if (a == Affinity::Other) a = allWhole[i] ? Affinity::Integer : allNumbers[i] ? Affinity::Real : Affinity::Text;
            Column& c = t.columns[i];
            c.type = a == Affinity::Integer ? Type::LongInteger
                     : a == Affinity::Real  ? Type::Double
                     : longOrMultiline[i]   ? Type::Memo
                                            : Type::Text;
            c.maxChars = 255;
        }
    }
    return tables;
}

// Passes the same vector to sink for every row and overwrites it for the next, so a sink that
// keeps rows must copy them, as tablesFromSqlite does.
template <typename Sink>
void readRows(SqliteFile& db, const SqliteTable& t, Sink sink) {
    Statement rows(db, "SELECT * FROM " + quoted(t.name));
    const int n = static_cast<int>(t.columns.size());
    std::vector<Value> row(n);
    while (rows.step()) {
        for (int i = 0; i < n; ++i) row[i] = cell(rows.st, i);
        sink(row);
    }
}

}  // namespace

// Loads every row into memory, in the form that writeJet4 takes.
std::vector<Table> tablesFromSqlite(const std::string& sqliteFile) {
    SqliteFile db(sqliteFile);
    std::vector<Table> tables;
    for (const SqliteTable& t : sqliteSchema(db)) {
        Table table{t.name, t.columns, {}};
        readRows(db, t, [&](const std::vector<Value>& row) { table.rows.push_back(row); });
        tables.push_back(std::move(table));
    }
    return tables;
}

// Copies row by row without holding a whole table in memory.
void convertSqliteToJet4(const std::string& sqliteFile, const std::string& jetFile) {
    SqliteFile db(sqliteFile);
    // Read before the writer is made, because opening the writer empties an existing jetFile; an
    // SQLite file that can't be read then leaves it untouched.
    std::vector<SqliteTable> schema = sqliteSchema(db);
    Jet4Writer writer(jetFile);
    for (const SqliteTable& t : schema) {
        writer.beginTable(t.name, t.columns);
        readRows(db, t, [&](const std::vector<Value>& row) { writer.addRow(row); });
    }
    writer.close();
}

}  // namespace jetwriter
