#ifndef TABFIXTURE_H
#define TABFIXTURE_H

#include <QString>

class HYXTab;
class QWidget;

// Screens opened the way the main window opens its tabs.
namespace TabFixture {

// Shows the screen as the active window, where its shortcuts work; false if
// it never became active.
bool showActive(QWidget *screen);

// A new screen from the factory its module registered under the class name,
// shown and active; the caller owns it. Null if no such factory made a tab
// or the tab never became active.
HYXTab *open(const QString &className);

}

#endif
