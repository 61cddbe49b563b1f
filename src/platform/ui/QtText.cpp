/*
 * Text comes in through UTF-16 and goes out through UTF-8, the forms the cp1251 functions take and
 * give.
 */
#include "platform/ui/QtText.h"

#include <QFile>

namespace platform {

QString toQString(const cp1251::Text& text) {
    std::u16string wide = cp1251::toUtf16(text);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

cp1251::Text fromQString(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return cp1251::fromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString pathToQString(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    // Paths use Qt's file name encoding, never Windows-1251, so a name with characters outside
    // that code page is not reduced to '?'.
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::filesystem::path pathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::u16string filePathToUtf16(const std::filesystem::path& path) { return pathToQString(path).toStdU16String(); }

}  // namespace platform
