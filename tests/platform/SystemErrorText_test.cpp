// The system's reasons in Russian words, whichever way they come.

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <system_error>

#include "platform/SystemErrorText.h"

TEST(SystemErrorText, EveryReasonInRussianWords) {
    struct Case {
        std::error_code error;
        std::string text;
    };
    const Case cases[] = {
        {{ENOENT, std::generic_category()}, "нет такого файла или папки"},
        {{EACCES, std::system_category()}, "нет прав доступа"},
        {{EPERM, std::generic_category()}, "нет прав доступа"},
        {{ENOSPC, std::generic_category()}, "на диске не осталось места"},
        {{EROFS, std::generic_category()}, "диск или папка только для чтения"},
        {{EISDIR, std::generic_category()}, "это папка, а не файл"},
        {std::make_error_code(std::errc::io_error), "ошибка ввода-вывода"},
        // A value without words of its own is named by its number.
        {{EHOSTDOWN, std::generic_category()}, "системная ошибка " + std::to_string(EHOSTDOWN)},
        // So is an error of another kind than the system's.
        {std::make_error_code(std::future_errc::no_state),
         "ошибка " + std::to_string(static_cast<int>(std::future_errc::no_state))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::SystemErrorText(c.error), c.text) << c.error.message();
        if (c.error.category() == std::generic_category()) {
            EXPECT_EQ(platform::SystemErrorText(c.error.value()), c.text) << c.error.message();
        }
    }
}
