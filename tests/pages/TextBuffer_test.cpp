// The text buffer that writes every generated file: line breaks become
// CR LF, the bytes reach the file unchanged, and a file that cannot be
// created is an error naming its path.

#include "pages/TextBuffer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"

namespace {

using testing_support::ru;

TEST(TextBuffer, EveryKindOfLineBreakBecomesCrLf) {
    struct Case {
        cp1251::Text text, expected;
    } cases[] = {
        {"", ""},
        {"</html>", "</html>"},
        {"a\n", "a\r\n"},
        {"a\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"},  // LF then a lone CR: two breaks
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {"\r", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"\t\tx\r\n\r\n", "\t\tx\r\n\r\n"},
        {ru("Ёж\rюла") + '\xFF', ru("Ёж\r\nюла") + '\xFF'},  // 8-bit bytes pass as they are
    };
    pages::TextBuffer buffer;
    for (const auto& c : cases) {
        buffer.SetText(c.text);
        EXPECT_EQ(buffer.Text(), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(TextBuffer, SavesTheBytesAsTheyAreAndReplacesAFileWhole) {
    testing_support::TempDir dir;
    const std::string path = dir.file("page.htm");
    testing_support::writeFile(path, std::string(5000, 'x'));  // longer than the text
    pages::TextBuffer buffer;
    buffer.SetText(ru("<html>\n\t<body>Ралдор\n</html>"));
    buffer.SaveToFile(path);
    EXPECT_EQ(testing_support::readFile(path), ru("<html>\r\n\t<body>Ралдор\r\n</html>").Bytes());

    buffer.SetText("");
    buffer.SaveToFile(path);
    EXPECT_EQ(testing_support::readFile(path), "");
}

TEST(TextBuffer, ARussianPathNamesTheVeryFileOnDisk) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.path() / "Ралдор");
    pages::TextBuffer buffer;
    buffer.SetText("x");
    buffer.SaveToFile(std::filesystem::path(dir.file("Ралдор/карта.htm")));
    EXPECT_EQ(testing_support::readFile(dir.file("Ралдор/карта.htm")), "x");
}

TEST(TextBuffer, AFileThatCannotBeCreatedIsAnErrorNamingItsPath) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder.htm");
    struct Case {
        const char* what;
        std::string path;  // UTF-8
    } cases[] = {
        {"missing folder", dir.file("HTML/1.htm")},
        {"missing Russian folder", dir.file("Страницы/1.htm")},
        {"a folder of that name", dir.file("folder.htm")},
    };
    pages::TextBuffer buffer;
    buffer.SetText("x");
    for (const auto& c : cases) {
        try {
            buffer.SaveToFile(std::filesystem::path(c.path));
            ADD_FAILURE() << c.what << ": no error";
        } catch (const pages::FileError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file " + ru(c.path)) << c.what;
        }
    }
    // No folder was made on the way.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "HTML"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Страницы"));
}

}  // namespace
