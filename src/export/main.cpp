// raldoria-export: writes every card page, "catalog.htm" and "faq_all.htm"
// of a card database into a folder, the same bytes that the program's
// commands "Генерация карт", "Полный каталог" and "ЧАВО" write for the card
// list as it stands after start-up (unfiltered, by name).
//
//   raldoria-export [--db FILE] [--out DIR] [--with-files]
//   raldoria-export [--db FILE] --search QUERY
//
// With --with-files the folder also gets every file the pages name (style
// sheet, symbols, card pictures: from the HTML folder beside the database,
// else the program's HTML/), so that it opens in any browser by itself.
// With --search nothing is written: the keys and names of the cards that
// match QUERY (the search field's language: words and conditions) are
// printed, one per line ("key<TAB>name", UTF-8), in the card list's order;
// the parts of QUERY not understood are named on standard error.
//
// The folder is written only when it is new or holds no pages, or when its
// stamp (".raldoria-pages") says its pages are this database's; the pages
// of another database, or pages of no stamp, are refused before anything is
// written.  The stamp is written first as "being written", and as complete
// at the end.
//
// Beside the card pages it writes ".htm", the page of no card, which the
// card view opens for an empty list: the page skeleton with nothing in it.
//
// Progress and errors go to standard error as UTF-8.  Exit status: 0 done,
// 1 a failure or a refused folder (the files written before a failure
// stay), 2 a wrong command line.

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CardData.h"
#include "data/CardList.h"
#include "desktop/ExportFolder.h"
#include "desktop/PagesFolder.h"
#include "pages/CardPages.h"
#include "pages/TextBuffer.h"
#include "platform/Cp1251.h"
#include "platform/FilePath.h"
#include "platform/ProgramFolder.h"
#include "search/CardSearch.h"
#include "search/SearchIndex.h"
#include "search/Suggestions.h"

namespace {

constexpr const char* kProgram = "raldoria-export";

constexpr const char* kHelp =
    "Использование: raldoria-export [--db ФАЙЛ] [--out ПАПКА]\n"
    "               raldoria-export [--db ФАЙЛ] --out ПАПКА --with-files\n"
    "\n"
    "Записывает страницы всех карт базы данных, каталог catalog.htm и книгу\n"
    "ЧАВО faq_all.htm — те же файлы, что пишут команды программы «Генерация\n"
    "карт», «Полный каталог» и «ЧАВО» сразу после запуска, когда список карт\n"
    "не отфильтрован и отсортирован по имени.\n"
    "\n"
    "  --db ФАЙЛ     база данных карт, открывается только для чтения\n"
    "                (по умолчанию MyRald.mdb в текущей папке)\n"
    "  --out ПАПКА   куда писать страницы; папка должна существовать, файлы\n"
    "                с теми же именами заменяются (по умолчанию папка HTML\n"
    "                рядом с программой); в папку со страницами другой базы\n"
    "                ничего не пишется\n"
    "  --with-files  скопировать в папку и всё, на что ссылаются страницы:\n"
    "                style.css, значки и картинки карт (сначала из папки HTML\n"
    "                рядом с базой, затем из папки HTML программы), чтобы\n"
    "                папка открывалась в любом браузере\n"
    "  --search ЗАПРОС  ничего не записывать, а вывести ключи и названия карт,\n"
    "                найденных поиском, по одной в строке, в порядке списка\n"
    "                карт; запрос — как в поле поиска программы: слова и\n"
    "                условия (стихия:пламя цена<=3); чего поиск не понял,\n"
    "                сказано в стандартном потоке ошибок\n"
    "  -h, --help    показать эту справку\n"
    "\n"
    "Ход работы и ошибки выводятся в стандартный поток ошибок. При ошибке код\n"
    "выхода не 0, а уже записанные файлы остаются.\n";

// A wrong command line: the message is shown with a hint, status 2.
struct UsageError {
    std::string message;  // UTF-8
};

struct Options {
    std::string database = "MyRald.mdb";  // as the file system has it
    std::optional<std::string> out;       // likewise
    std::optional<std::string> search;    // UTF-8, as typed
    bool help = false;
    bool withFiles = false;
};

Options parse(int argc, char** argv) {
    Options options;
    bool seenDb = false, seenOut = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            continue;
        }
        if (arg == "--with-files") {
            options.withFiles = true;
            continue;
        }
        std::string_view name = arg, value;
        bool inlineValue = false;
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        if (name == "--search") {
            if (!inlineValue) {
                if (i + 1 >= argc) throw UsageError{"после --search нужно значение"};
                value = argv[++i];
            }
            if (options.search) throw UsageError{"параметр --search указан дважды"};
            options.search = std::string(value);
            continue;
        }
        if (name != "--db" && name != "--out") throw UsageError{"неизвестный параметр " + std::string(arg)};
        if (!inlineValue) {
            if (i + 1 >= argc) throw UsageError{"после " + std::string(name) + " нужно значение"};
            value = argv[++i];
        }
        if (value.empty()) throw UsageError{"пустое значение " + std::string(name)};
        bool& seen = name == "--db" ? seenDb : seenOut;
        if (seen) throw UsageError{"параметр " + std::string(name) + " указан дважды"};
        seen = true;
        if (name == "--db")
            options.database = value;
        else
            options.out = std::string(value);
    }
    return options;
}

// The output folder: absolute, as the file system names it.  It must
// exist; it is never created.
std::filesystem::path outputFolder(const std::optional<std::string>& out) {
    namespace fs = std::filesystem;
    fs::path folder = out ? fs::absolute(*out) : fs::path(platform::programFolder() + "HTML");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::string bytes = folder.string();
        if (bytes.back() != '/') bytes += '/';
        throw cp1251::Error(cp1251::ru("Нет папки для страниц: ") + platform::ShownPath(bytes));
    }
    return folder;
}

void say(const cp1251::Text& text) { std::cerr << kProgram << ": " << cp1251::toUtf8(text) << '\n'; }
// A message ending in a path, which is printed as the file system names it.
void say(const cp1251::Text& text, const std::filesystem::path& path) {
    std::cerr << kProgram << ": " << cp1251::toUtf8(text) << path.native() << '\n';
}

// Reports every thousandth card and the last one of a long walk.
pages::Progress progressOf(const char* what) {
    return [what](int done, int total) {
        if (total >= 2000 && (done % 1000 == 0 || done == total))
            say(cp1251::ru(what) + cp1251::Text::Number(done) + cp1251::ru(" из ") + cp1251::Text::Number(total));
    };
}

// The search: the card list as after start-up, narrowed to the cards that
// match, printed as "key<TAB>name" lines.
int runSearch(const Options& options) {
    data::CardData dataModule(options.database);
    data::CardList cardList(dataModule);
    cardList.SetupFilterSets({}, nullptr);
    cardList.ComposeInitialList();

    search::ConnectionTableReader reader(dataModule.ADOConnection1);
    search::WordForms forms;
    search::SearchIndex index(forms);
    index.Add(search::ReadCardTexts(reader));
    db::Query& cards = dataModule.ADOGlobal;
    search::CardSearchResult found = search::SearchCards(index, cards, *options.search);
    if (!found.note.empty()) std::cerr << kProgram << ": " << found.note << '\n';
    if (found.note.empty() && found.count == 0) {
        // As the search field does: a query typed on the Latin layout runs
        // as read on the Russian one; a misspelt one gets what was meant.
        search::Suggestions suggestions(index);
        suggestions.Prepare();
        const search::Suggestions::FindsCards finds = [&index](const std::string& corrected) {
            const search::SearchIndex::Result result = index.Search(corrected);
            return result.keys && !result.keys->empty();
        };
        const std::vector<search::Correction> corrections = suggestions.For(*options.search, finds, 1);
        if (!corrections.empty() && corrections.front().kind == search::CorrectionKind::Layout) {
            std::cerr << kProgram << ": Запрос набран в латинской раскладке: " << corrections.front().query << '\n';
            found = search::SearchCards(index, cards, corrections.front().query);
        } else if (!corrections.empty()) {
            std::cerr << kProgram << ": Возможно, вы искали: " << corrections.front().query << '\n';
        }
    }
    for (cards.First(); !cards.Eof(); cards.Next())
        std::cout << cards.FieldByName("cards.card_index").AsString() << '\t'
                  << cp1251::toUtf8(cards.FieldByName("card_name").AsString()) << '\n';
    return 0;
}

// Why the folder is not written, for the database's pages; empty when it
// may be (UTF-8).
std::string refusal(const std::filesystem::path& folder, const std::string& database) {
    const desktop::PagesOwner owner = desktop::OwnerOfPages(folder, database);
    std::string why;
    if (owner.kind == desktop::PagesOwner::Other) {
        why = "в папке " + folder.string() + " страницы другой базы данных";
        if (!owner.database.empty()) why += " (" + owner.database.string() + ")";
    } else if (owner.kind == desktop::PagesOwner::Unknown) {
        why = "в папке " + folder.string() + " уже есть страницы, и не отмечено, какой они базы данных";
    } else {
        return {};
    }
    return why + "; ничего не записано. Укажите новую или пустую папку: --out ПАПКА";
}

int run(const Options& options) {
    if (options.search) return runSearch(options);
    using cp1251::ru;
    namespace fs = std::filesystem;
    const fs::path folder = outputFolder(options.out);
    const fs::path& htmlDir = folder;

    data::CardData dataModule(options.database);
    if (const std::string why = refusal(folder, options.database); !why.empty()) {
        std::cerr << kProgram << ": " << why << '\n';
        return 1;
    }
    desktop::ClaimPagesFolder(folder, options.database, desktop::StampTime::LeftOut);
    data::CardList cardList(dataModule);
    cardList.SetupFilterSets({}, nullptr);
    cardList.ComposeInitialList();

    pages::TextBuffer memo;
    int written = pages::GenerateCardPages(dataModule, htmlDir, memo, progressOf("страницы карт: "));
    pages::WriteNoCardPage(htmlDir, memo);
    say(ru("записано страниц карт: ") + cp1251::Text::Number(written));
    say(ru("записан каталог: "), pages::WriteCatalog(dataModule, htmlDir, memo, progressOf("каталог: ")));
    say(ru("записана книга ЧАВО: "), pages::WriteFaqBook(dataModule, htmlDir, memo, progressOf("книга ЧАВО: ")));
    desktop::MarkPagesWritten(folder, options.database, desktop::StampTime::LeftOut);
    if (options.withFiles) {
        std::error_code ec;
        fs::path database = fs::canonical(options.database, ec);
        if (ec) database = fs::absolute(options.database);
        const std::vector<cp1251::Text> missing = desktop::CopyReferencedFiles(
            folder, {database.parent_path() / "HTML", fs::path(platform::programFolder()) / "HTML"});
        for (const cp1251::Text& reference : missing) say(ru("нет файла, на который ссылаются страницы: ") + reference);
        say(ru("файлы страниц скопированы в папку"));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options = parse(argc, argv);
        if (options.help) {
            std::cout << kHelp;
            return 0;
        }
        return run(options);
    } catch (const UsageError& e) {
        std::cerr << kProgram << ": " << e.message << "\n"
                  << "Справка: " << kProgram << " --help\n";
        return 2;
    } catch (const cp1251::Error& e) {
        say(e.Message());
        return 1;
    } catch (const std::exception& e) {
        // Messages outside the card database's world are UTF-8.
        std::cerr << kProgram << ": " << e.what() << '\n';
        return 1;
    }
}
