#include "a11y/Accessibility.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QToolButton>
#include <QWidget>

#include "a11y/SelectionBridge.h"
#include "platform/ui/Accessible.h"

namespace a11y {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

void name(QWidget* widget, const QString& accessibleName, const QString& description = {}) {
    platform::SetAccessibleName(widget, accessibleName, description);
}

void nameDialog(QDialog& dialog) {
    // Qt's dialogs speak Russian through Qt's translations; these are the
    // controls those leave without a name of their own.
    auto nameIfNone = [](QWidget* widget, const QString& accessibleName, const QString& description = {}) {
        if (widget && widget->accessibleName().isEmpty()) name(widget, accessibleName, description);
    };
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        auto* folder = files->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        nameIfNone(folder, u("Папка"), u("Папка, файлы которой показаны"));
        // On this system a combo box reads its value as its name and its
        // label through the label's buddy, which Qt leaves unset here.
        if (auto* label = files->findChild<QLabel*>(QStringLiteral("lookInLabel")); label && folder && !label->buddy())
            label->setBuddy(folder);
        nameIfNone(files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), u("Типы файлов"));
    }
    if (auto* progress = qobject_cast<QProgressDialog*>(&dialog)) {
        nameIfNone(progress, progress->labelText().isEmpty() ? u("Ход работы") : progress->labelText());
        for (QProgressBar* bar : progress->findChildren<QProgressBar*>()) nameIfNone(bar, u("Ход работы"));
    }
    // A "..." button opens a file dialog (the print dialog's output file).
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (button->text() == QLatin1String("...")) nameIfNone(button, u("Выбрать файл"));
}

// Names the controls of every dialog, Qt's own included, as it shows.  A
// filter of its own on the application, so that the part's key filters
// stay on their grids and lists.
class DialogNamer : public QObject {
public:
    explicit DialogNamer(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched)) nameDialog(*dialog);
        return false;
    }
};

}  // namespace

void EnableWebAccessibility() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

AccessibilityPart::AccessibilityPart() {
    InstallSelectionBridgeWhenReady();
    new DialogNamer(this);
}

AccessibilityPart::~AccessibilityPart() = default;

}  // namespace a11y
