/*
 * Loads the page from the test data into the tab's web view and reads values back from it by
 * running script in its main frame.
 */
#include "dashboardpage.h"

#include "patientwait.h"
#include "tabdashboard.h"

#include <QSignalSpy>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

namespace DashboardPage {

QWebView *view(TabDashboard &tab)
{
    return tab.findChild<QWebView *>(QStringLiteral("webView"));
}

bool load(TabDashboard &tab)
{
    const QString page = QFINDTESTDATA("../../html/index.html");
    QWebView *web = view(tab);
    if (page.isEmpty() || !web)
        return false;
    QSignalSpy finished(web, &QWebView::loadFinished);
    web->load(QUrl::fromLocalFile(page));
    // The load the tab started on its own (no page next to the test program)
    // may still report its failure first.
    for (int tries = 0; tries < 3; ++tries) {
        // Each wait takes the next loadFinished signal, and only one reporting success ends the
        // loop. Up to three signals are waited for, each within PatientWait::Ms, before giving up.
        if (finished.wait(PatientWait::Ms) && finished.last().first().toBool())
            return true;
    }
    return false;
}

QVariant evaluate(TabDashboard &tab, const QString &script)
{
    return view(tab)->page()->mainFrame()->evaluateJavaScript(script);
}

QString text(TabDashboard &tab, const QString &selector)
{
    return evaluate(tab, QStringLiteral("document.querySelector(\"%1\").textContent").arg(selector)).toString();
}

}
