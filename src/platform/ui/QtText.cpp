#include "platform/ui/QtText.h"

#include "platform/Cp1251.h"

namespace platform {

QString toQString(std::string_view cp1251Text) {
    std::u16string wide = cp1251::toUtf16(cp1251Text);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string fromQString(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return cp1251::fromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

std::u16string filePathToUtf16(std::string_view path) {
    const std::string bytes = cp1251::toFileName(path);
    const QString name = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return name.toStdU16String();
}

}  // namespace platform
