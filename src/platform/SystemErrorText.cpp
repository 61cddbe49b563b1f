/*
 * Turns errno values into short Russian phrases through one switch; the error-code overload feeds
 * its value into that switch when the category allows it.
 */
#include "platform/SystemErrorText.h"

#include <cerrno>

namespace platform {

std::string SystemErrorText(int errnoValue) {
    switch (errnoValue) {
    case ENOENT: return "нет такого файла или папки";
    case EACCES:
    case EPERM: return "нет прав доступа";
    case EROFS: return "диск или папка только для чтения";
    case ENOSPC: return "на диске не осталось места";
    case EDQUOT: return "исчерпана дисковая квота";
    case EFBIG: return "файл слишком велик";
    case EISDIR: return "это папка, а не файл";
    case ENOTDIR: return "часть пути — не папка";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case ELOOP: return "слишком много символических ссылок в пути";
    case EEXIST: return "файл уже существует";
    case EBUSY:
    case ETXTBSY: return "файл занят";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case EIO: return "ошибка ввода-вывода";
    case EXDEV: return "файл на другом диске";
    case EINVAL: return "недопустимое имя или действие";
    case ENOMEM: return "не хватает памяти";
    case ENODEV:
    case ENXIO: return "устройство недоступно";
    case ESTALE: return "сетевой файл больше недоступен";
    // Zero and values without a case land here, so the number stays in the message.
    default: return "системная ошибка " + std::to_string(errnoValue);
    }
}

std::string SystemErrorText(const std::error_code& error) {
    // Categories compare by identity. A value of another category must not reach the switch: its 2
    // would read as ENOENT, which is 2 on Linux.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return SystemErrorText(error.value());
    // Without "системная", so the number isn't taken for an errno value.
    return "ошибка " + std::to_string(error.value());
}

}  // namespace platform
