/*
 * Opens screens through the registered factories: open looks up the factory by class name, keeps
 * the widget only if it is an HYXTab and shown active through showActive, and deletes what it made
 * on each later failure.
 */
#include "tabfixture.h"

#include "formdriver.h"
#include "hyxtab.h"
#include "tabfactories.h"

#include <QWidget>

namespace TabFixture {

bool showActive(QWidget *screen)
{
    screen->show();
    return Form::activate(screen);
}

HYXTab *open(const QString &className)
{
    const TabFactories::Factory factory = TabFactories::get(className);
    if (!factory) {
        qWarning("no screen %s registered", qPrintable(className));
        return nullptr;
    }
    QWidget *made = factory();
    // A factory can make a widget that is no HYXTab; it is deleted before returning null.
    auto tab = qobject_cast<HYXTab *>(made);
    if (!tab) {
        delete made;
        return nullptr;
    }
    if (!showActive(tab)) {
        qWarning("screen %s never became active", qPrintable(className));
        delete tab;
        return nullptr;
    }
    return tab;
}

}
