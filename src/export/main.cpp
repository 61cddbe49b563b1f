// raldoria-export: writes every card page, "catalog.htm" and "faq_all.htm"
// of a card database into a folder, the same bytes that the program's
// commands "Генерация карт", "Полный каталог" and "ЧАВО" write for the card
// list as it stands after start-up (unfiltered, by name).
//
//   raldoria-export [--db FILE] [--out DIR] [--with-files]
//
// With --with-files the folder also gets every file the pages name (style
// sheet, symbols, card pictures: from the HTML folder beside the database,
// else the program's HTML/), so that it opens in any browser by itself.
//
// Progress and errors go to standard error as UTF-8.  Exit status: 0 done,
// 1 a failure (the files written before it stay), 2 a wrong command line.

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CardList.h"
#include "CardPages.h"
#include "ExportFolder.h"
#include "Cp1251.h"
#include "ProgramFolder.h"
#include "TextBuffer.h"
#include "Unit2.h"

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
    "                рядом с программой)\n"
    "  --with-files  скопировать в папку и всё, на что ссылаются страницы:\n"
    "                style.css, значки и картинки карт (сначала из папки HTML\n"
    "                рядом с базой, затем из папки HTML программы), чтобы\n"
    "                папка открывалась в любом браузере\n"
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

// The output folder as the page functions take it: absolute, a core path
// (cp1251::fromFileName), with a trailing '/'.  It must exist; it is never
// created.
std::string htmlFolder(const std::optional<std::string>& out) {
    namespace fs = std::filesystem;
    fs::path folder = out ? fs::absolute(*out) : fs::path(platform::programFolder() + "HTML");
    std::string bytes = folder.string();
    if (bytes.back() != '/') bytes += '/';
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw std::runtime_error(cp1251::ru("Нет папки для страниц: ") + cp1251::fromUtf8(bytes));
    // Any file name, also one Windows-1251 cannot hold, is kept exactly.
    return cp1251::fromFileName(bytes);
}

void say(const std::string& cp1251Text) { std::cerr << kProgram << ": " << cp1251::toUtf8(cp1251Text) << '\n'; }
// A message ending in a core path, which is printed as the file system
// names it.
void say(const std::string& cp1251Text, const std::string& path) {
    std::cerr << kProgram << ": " << cp1251::toUtf8(cp1251Text) << cp1251::toFileName(path) << '\n';
}

// Reports every thousandth card and the last one of a long walk.
pages::Progress progressOf(const char* what) {
    return [what](int done, int total) {
        if (total >= 2000 && (done % 1000 == 0 || done == total))
            say(cp1251::ru(what) + std::to_string(done) + cp1251::ru(" из ") + std::to_string(total));
    };
}

int run(const Options& options) {
    using cp1251::ru;
    const std::string htmlDir = htmlFolder(options.out);

    TDataModule2 dataModule(options.database);
    CardList cardList(dataModule);
    cardList.SetupFilterSets({}, nullptr);
    cardList.ComposeInitialList();

    pages::TextBuffer memo;
    int written = pages::GenerateCardPages(dataModule, htmlDir, memo, progressOf("страницы карт: "));
    say(ru("записано страниц карт: ") + std::to_string(written));
    say(ru("записан каталог: "), pages::WriteCatalog(dataModule, htmlDir, memo, progressOf("каталог: ")));
    say(ru("записана книга ЧАВО: "), pages::WriteFaqBook(dataModule, htmlDir, memo, progressOf("книга ЧАВО: ")));
    if (options.withFiles) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path database = fs::canonical(options.database, ec);
        if (ec) database = fs::absolute(options.database);
        const std::vector<std::string> missing = desktop::CopyReferencedFiles(
            cp1251::toFileName(htmlDir), {database.parent_path() / "HTML", fs::path(platform::programFolder()) / "HTML"});
        for (const std::string& reference : missing) say(ru("нет файла, на который ссылаются страницы: ") + reference);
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
    } catch (const std::exception& e) {
        say(e.what());
        return 1;
    }
}
