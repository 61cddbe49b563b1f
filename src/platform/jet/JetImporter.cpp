#include "platform/jet/JetImporter.h"

#include <glib.h>
// glib.h must come first: mdbtools.h uses its types without including it
// in a way C++ accepts.
#include <mdbtools.h>
#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string_view>
#include <vector>

#include "platform/Sqlite.h"
#include "platform/SystemErrorText.h"
#include "platform/jet/JetValues.h"

namespace jet {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::string quoteName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// «name», for messages.
std::string shown(std::string_view name) { return "«" + std::string(name) + "»"; }

[[noreturn]] void damaged(const std::string& what) { throw ImportError(Fault::Damaged, "файл повреждён: " + what); }

[[noreturn]] void truncated(const std::string& what) {
    throw ImportError(Fault::Truncated, "файл обрезан: " + what + " ссылается на страницу за концом файла");
}

struct HandleCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;
using Table = std::unique_ptr<MdbTableDef, TableFreer>;

bool isJet3(const MdbHandle* mdb) { return mdb->f->jet_version == MDB_VER_JET3; }

// Jet 3 texts are bytes of a code page; this turns them into UTF-8.
class CodePage {
public:
    explicit CodePage(const std::string& name) : name_(name) {
        converter_ = iconv_open("UTF-8", name.c_str());
        if (converter_ == reinterpret_cast<iconv_t>(-1)) {
            name_ = "CP1252";
            converter_ = iconv_open("UTF-8", "CP1252");
        }
    }
    ~CodePage() {
        if (converter_ != reinterpret_cast<iconv_t>(-1)) iconv_close(converter_);
    }
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    const std::string& name() const { return name_; }

    // A byte the code page does not define becomes U+FFFD.
    std::string toUtf8(std::string_view bytes) const {
        std::string out;
        if (converter_ == reinterpret_cast<iconv_t>(-1)) return out;
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        std::vector<char> buffer(bytes.size() * 4 + 8);
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size();
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            size_t outLeft = buffer.size();
            size_t rc = iconv(converter_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                out += "\xEF\xBF\xBD";
                ++in;
                --inLeft;
                iconv(converter_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    std::string name_;
    iconv_t converter_;
};

class Importer {
public:
    Importer(MdbHandle* mdb, std::uint64_t fileSize, db::SqliteDatabase& out, const CodePage& jet3Text)
        : mdb_(mdb), out_(out), jet3Text_(jet3Text) {
        pageSize_ = static_cast<std::uint32_t>(mdb->fmt->pg_size);
        pageCount_ = static_cast<std::uint32_t>(fileSize / pageSize_);
    }

    void run() {
        checkCatalogue();
        GPtrArray* catalog = mdb_read_catalog(mdb_, MDB_TABLE);
        if (!catalog) damaged("каталог объектов не читается");
        for (guint i = 0; i < catalog->len; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
            if (entry->object_type != MDB_TABLE || !mdb_is_user_table(entry)) continue;
            if (g_ascii_strncasecmp(entry->object_name, "MSys", 4) == 0) continue;
            importTable(entry);
        }
    }

private:
    // Page 2 holds the definition of the catalogue table.  When it reads as
    // anything else, the pages are encoded (libmdb decodes the simple Jet
    // encoding; a password-based one it cannot) or the file is damaged.
    void checkCatalogue() {
        if (pageCount_ < 3) truncated("каталог");
        if (mdb_read_pg(mdb_, 2) != static_cast<ssize_t>(pageSize_)) truncated("каталог");
        if (mdb_->pg_buf[0] != MDB_PAGE_TABLE) {
            if (mdb_->f->db_key != 0 || mdb_->f->jet_version >= MDB_VER_ACCDB_2007)
                throw ImportError(Fault::Encrypted, "файл зашифрован, его страницы не удалось расшифровать");
            damaged("нет описания каталога");
        }
        checkDefinition(2, "каталог");
        MdbCatalogEntry entry;
        std::memset(&entry, 0, sizeof entry);
        entry.mdb = mdb_;
        entry.object_type = MDB_SYSTEM_TABLE;
        entry.table_pg = 2;
        std::strcpy(entry.object_name, "MSysObjects");
        Table table(mdb_read_table(&entry));
        if (!table) damaged("описание каталога не читается");
        checkPageMap(*table, "каталог");
    }

    // A table definition names the rows holding its usage maps and the page
    // it continues on; libmdb reads past the file's end as nothing, so a
    // cut file would read as a damaged one, or as one with fewer rows.
    void checkDefinition(std::uint32_t page, const std::string& what) {
        if (page >= pageCount_ || mdb_read_pg(mdb_, page) != static_cast<ssize_t>(pageSize_)) truncated(what);
        if (mdb_->pg_buf[0] != MDB_PAGE_TABLE) damaged(what + ": нет описания таблицы");
        const MdbFormatConstants& fmt = *mdb_->fmt;
        if (le32(mdb_->pg_buf + 4) >= pageCount_) truncated(what);  // the next page of the definition
        // Row pointers: the page above, the row in the low byte.
        for (std::uint16_t offset : {fmt.tab_usage_map_offset, fmt.tab_free_map_offset})
            if ((le32(mdb_->pg_buf + offset) >> 8) >= pageCount_) truncated(what);
    }

    // A table's pages are named by its usage map; one past the file's end
    // means the file was cut short, and libmdb would silently stop there.
    void checkPageMap(const MdbTableDef& table, const std::string& what) {
        const unsigned char* map = table.usage_map;
        const size_t size = table.map_sz;
        if (!map || size == 0) damaged("нет карты страниц: " + what);
        if (map[0] == 0) {
            if (size < 5) damaged("карта страниц: " + what);
            const std::uint64_t base = le32(map + 1);
            for (size_t bit = 0; bit < (size - 5) * 8; ++bit)
                if (map[5 + bit / 8] & (1u << (bit % 8)))
                    if (base + bit >= pageCount_) truncated(what);
        } else if (map[0] == 1) {
            const std::uint64_t bitsPerPage = (pageSize_ - 4) * 8ull;
            for (size_t entry = 0; 1 + entry * 4 + 4 <= size; ++entry) {
                std::uint32_t mapPage = le32(map + 1 + entry * 4);
                if (mapPage == 0) continue;
                if (mapPage >= pageCount_) truncated(what);
                if (mdb_read_alt_pg(mdb_, mapPage) != static_cast<ssize_t>(pageSize_)) truncated(what);
                const unsigned char* bits = mdb_->alt_pg_buf + 4;
                for (std::uint64_t bit = 0; bit < bitsPerPage; ++bit)
                    if (bits[bit / 8] & (1u << (bit % 8)))
                        if (entry * bitsPerPage + bit >= pageCount_) truncated(what);
            }
        } else {
            damaged("неизвестная карта страниц: " + what);
        }
    }

    // libmdb 1.0.0 reads a Numeric's precision byte into col_scale and its
    // scale byte into col_prec: a Numeric(18, 0) has col_scale 18.
    static int numericScale(const MdbColumn& column) { return column.col_prec; }

    static const char* sqlType(const MdbColumn& column) {
        switch (column.col_type) {
        case MDB_BOOL:
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT:
        case MDB_COMPLEX:
            return "INTEGER";
        case MDB_NUMERIC:
            return numericScale(column) == 0 ? "INTEGER" : "REAL";
        case MDB_MONEY:
        case MDB_FLOAT:
        case MDB_DOUBLE:
            return "REAL";
        case MDB_DATETIME:
        case MDB_TEXT:
        case MDB_MEMO:
        case MDB_REPID:
            return "TEXT";
        default:
            return "BLOB";
        }
    }

    void importTable(MdbCatalogEntry* entry) {
        const std::string name = entry->object_name;
        // SQLite keeps names beginning with "sqlite_" for itself and
        // refuses such a table; Jet allows them.  No table the catalogue
        // reads is named so, and the other tables must not be lost for
        // it: such a table is left out.
        if (name.size() >= 7 && std::equal(name.begin(), name.begin() + 7, "sqlite_",
                                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return;
        const std::string what = "таблица " + shown(name);
        checkDefinition(static_cast<std::uint32_t>(entry->table_pg), what);
        Table table(mdb_read_table(entry));
        if (!table) damaged(what + " не читается");
        if (!mdb_read_columns(table.get())) damaged(what + ": описание столбцов не читается");
        checkPageMap(*table, what);

        std::vector<MdbColumn*> columns;
        std::string create = "CREATE TABLE " + quoteName(name) + " (";
        std::string insert = "INSERT INTO " + quoteName(name) + " VALUES (";
        for (guint i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            columns.push_back(column);
            if (i) {
                create += ", ";
                insert += ", ";
            }
            create += quoteName(column->name) + " " + sqlType(*column);
            insert += "?" + std::to_string(i + 1);
        }
        create += ")";
        insert += ")";
        if (columns.empty()) damaged(what + " без столбцов");
        try {
            out_.execute(create);
        } catch (const db::SqliteError& e) {
            throw ImportError(Fault::Output, what + ": не удалось создать её копию (" + std::string(e.what()) + ")");
        }
        db::SqliteStatement statement(out_, insert);

        std::vector<MdbField> fields(columns.size());
        std::uint64_t rows = 0;
        mdb_rewind_table(table.get());
        while (mdb_fetch_row(table.get())) {
            // libmdb has the row's page in pg_buf and has stepped past it.
            int start = 0;
            size_t length = 0;
            if (table->cur_row == 0 || mdb_find_row(mdb_, static_cast<int>(table->cur_row - 1), &start, &length) != 0)
                damaged(what + ": строка не читается");
            start &= 0x1FFF;
            if (mdb_crack_row(table.get(), start, length, fields.data()) < 0) damaged(what + ": строка не читается");
            // More rows than the table records: the page chain runs in a
            // circle.
            if (++rows > table->num_rows) damaged(what + ": строк больше, чем записано в её описании");
            for (size_t i = 0; i < columns.size(); ++i)
                bindValue(statement, static_cast<int>(i + 1), *columns[i], fields[i], what);
            statement.step();
            statement.reset();
        }
        if (rows != table->num_rows)
            damaged(what + ": прочитано строк " + std::to_string(rows) + " из " + std::to_string(table->num_rows));
    }

    void bindValue(db::SqliteStatement& statement, int parameter, const MdbColumn& column, const MdbField& field,
                   const std::string& what) {
        if (column.col_type == MDB_BOOL) {
            // A Boolean is its bit in the row's null mask.
            statement.bindInteger(parameter, field.is_null ? 0 : 1);
            return;
        }
        if (field.is_null) {
            statement.bindNull(parameter);
            return;
        }
        const unsigned char* p = mdb_->pg_buf + field.start;
        const size_t size = field.siz < 0 ? 0 : static_cast<size_t>(field.siz);
        auto need = [&](size_t bytes) {
            if (size < bytes || field.start < 0 || static_cast<size_t>(field.start) + bytes > pageSize_)
                damaged(what + ", столбец " + shown(column.name) + ": значение короче своего типа");
        };
        switch (column.col_type) {
        case MDB_BYTE:
            need(1);
            statement.bindInteger(parameter, p[0]);
            break;
        case MDB_INT:
            need(2);
            statement.bindInteger(parameter, static_cast<std::int16_t>(p[0] | p[1] << 8));
            break;
        case MDB_LONGINT:
        case MDB_COMPLEX:
            need(4);
            statement.bindInteger(parameter, static_cast<std::int32_t>(le32(p)));
            break;
        case MDB_MONEY: {
            need(8);
            auto value = static_cast<std::int64_t>(static_cast<std::uint64_t>(le32(p)) |
                                                   static_cast<std::uint64_t>(le32(p + 4)) << 32);
            statement.bindReal(parameter, currencyValue(value));
            break;
        }
        case MDB_FLOAT: {
            need(4);
            float value;
            std::memcpy(&value, p, 4);
            statement.bindReal(parameter, singleValue(value));
            break;
        }
        case MDB_DOUBLE: {
            need(8);
            double value;
            std::memcpy(&value, p, 8);
            statement.bindReal(parameter, value);
            break;
        }
        case MDB_DATETIME: {
            need(8);
            double value;
            std::memcpy(&value, p, 8);
            if (auto text = dateText(value))
                statement.bindText(parameter, *text);
            else
                statement.bindReal(parameter, value);
            break;
        }
        case MDB_NUMERIC: {
            need(17);
            NumericValue value = numericValue(p, numericScale(column));
            if (value.isInteger)
                statement.bindInteger(parameter, value.integer);
            else
                statement.bindReal(parameter, value.real);
            break;
        }
        case MDB_REPID:
            need(16);
            statement.bindText(parameter, guidText(p));
            break;
        case MDB_TEXT:
            need(size);
            statement.bindText(parameter, text({reinterpret_cast<const char*>(p), size}));
            break;
        case MDB_MEMO:
            statement.bindText(parameter, text(longValue(field, column, what)));
            break;
        case MDB_OLE:
            statement.bindBlob(parameter, longValue(field, column, what));
            break;
        default:
            need(size);
            statement.bindBlob(parameter, {reinterpret_cast<const char*>(p), size});
            break;
        }
    }

    std::string text(std::string_view bytes) const {
        return isJet3(mdb_) ? jet3Text_.toUtf8(bytes) : jet4TextToUtf8(bytes);
    }

    // A memo or OLE value (see jet::longValue), its parts read from the
    // long-value pages through libmdb.
    std::string longValue(const MdbField& field, const MdbColumn& column, const std::string& what) {
        const std::string where = what + ", столбец " + shown(column.name);
        if (field.siz == 0) return {};
        if (field.siz < 0 || field.start < 0 ||
            static_cast<size_t>(field.start) + static_cast<size_t>(field.siz) > pageSize_)
            damaged(where + ": заголовок длинного значения");
        // The row's bytes are copied: reading a part replaces the page buffer.
        const std::string bytes(reinterpret_cast<const char*>(mdb_->pg_buf + field.start),
                                static_cast<size_t>(field.siz));
        try {
            return jet::longValue(bytes, [&](std::uint32_t pointer) { return longValuePart(pointer, where); });
        } catch (const LongValueError& e) {
            damaged(where + ": " + e.what());
        }
    }

    // One row of a long-value page; valid until the next page read.
    std::string_view longValuePart(std::uint32_t pointer, const std::string& where) {
        if ((pointer >> 8) >= pageCount_) truncated(where);
        void* buffer = nullptr;
        int offset = 0;
        size_t length = 0;
        if (mdb_find_pg_row(mdb_, static_cast<int>(pointer), &buffer, &offset, &length) != 0)
            damaged(where + ": часть длинного значения не читается");
        if (offset < 0 || static_cast<size_t>(offset) + length > pageSize_)
            damaged(where + ": часть длинного значения за краем страницы");
        return {static_cast<const char*>(buffer) + offset, length};
    }

    MdbHandle* mdb_;
    db::SqliteDatabase& out_;
    const CodePage& jet3Text_;
    std::uint32_t pageSize_ = 4096;
    std::uint32_t pageCount_ = 0;
};

// The code page of a Jet 3 file's texts.
std::string jet3CodePage(const MdbHandle* mdb) {
    if (const char* chosen = std::getenv("MDB_JET3_CHARSET"); chosen && *chosen) return chosen;
    if (mdb->f->code_page != 0) return "CP" + std::to_string(mdb->f->code_page);
    return "CP1252";
}

}  // namespace

void importFile(const std::string& jetPath, const std::string& sqlitePath) {
    struct stat status {};
    if (stat(jetPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        throw ImportError(Fault::Unreadable, std::string("файл недоступен: ") + platform::SystemErrorText(errno));

    // MDB_NOFLAGS: libmdb opens the file read-only.
    Handle mdb(mdb_open(jetPath.c_str(), MDB_NOFLAGS));
    if (!mdb) throw ImportError(Fault::Unreadable, "файл не читается как база данных Jet");
    CodePage jet3Text(isJet3(mdb.get()) ? jet3CodePage(mdb.get()) : "CP1252");
    if (isJet3(mdb.get()) && jet3Text.name() != (std::getenv("MDB_JET3_CHARSET") ? std::getenv("MDB_JET3_CHARSET") : "")) {
        // libmdb reads the names of tables and columns in the code page
        // this variable names when it opens a file: the same as the values.
        setenv("MDB_JET3_CHARSET", jet3Text.name().c_str(), 1);
        mdb.reset(mdb_open(jetPath.c_str(), MDB_NOFLAGS));
        if (!mdb) throw ImportError(Fault::Unreadable, "файл не читается как база данных Jet");
    }

    db::SqliteDatabase out = [&] {
        try {
            return db::SqliteDatabase::create(sqlitePath);
        } catch (const db::SqliteError& e) {
            throw ImportError(Fault::Output, std::string("не удалось создать временный файл: ") + e.what());
        }
    }();
    try {
        // The file is a private temporary copy: no journal, no waiting for
        // the disk.
        out.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
        Importer(mdb.get(), static_cast<std::uint64_t>(status.st_size), out, jet3Text).run();
        out.execute("COMMIT");
    } catch (const db::SqliteError& e) {
        if (e.code() == 7 /* SQLITE_NOMEM */) throw ImportError(Fault::OutOfMemory, "не хватило памяти");
        throw ImportError(Fault::Output, std::string("не удалось записать временный файл: ") + e.what());
    }
}

}  // namespace jet
