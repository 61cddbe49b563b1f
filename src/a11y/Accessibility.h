#pragma once
// The program for assistive tools, over the whole application: the web
// pages' accessibility tree, the Selection interface of grids, lists and
// trees on the bus (SelectionBridge.h), names for the controls of Qt's own
// dialogs.  Each window names its own controls and keeps its own Tab order
// and keys where it builds them (platform/ui/Accessible.h).

#include <QObject>

namespace a11y {

// Lets Qt WebEngine build the accessibility tree of its pages on Linux,
// where it is off unless QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY is set.  A
// value the user set is left alone.  Call before the application object
// exists.
void EnableWebAccessibility();

// Made once the application object exists; lives as long as the windows.
class AccessibilityPart : public QObject {
    Q_OBJECT
public:
    AccessibilityPart();
    ~AccessibilityPart() override;
};

}  // namespace a11y
