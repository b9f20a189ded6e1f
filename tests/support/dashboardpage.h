#ifndef DASHBOARDPAGE_H
#define DASHBOARDPAGE_H

#include <QString>
#include <QVariant>

class QWebView;
class TabDashboard;

// The dashboard tab's page, loaded from the source tree as the program loads
// it from its folder, and read through its script.
namespace DashboardPage {

QWebView *view(TabDashboard &tab);
// Loads our page into the tab's view; false when it did not load.
bool load(TabDashboard &tab);
QVariant evaluate(TabDashboard &tab, const QString &script);
// The text content of the first element the CSS selector finds.
QString text(TabDashboard &tab, const QString &selector);

}

#endif
