/*
 * One application-wide event filter fits each QDialog to its screen as it shows, passing the work
 * to WindowFit. watchDialogs creates that filter once, parented to the application object.
 */
#include "screenfit.h"

#include "windowfit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

void ScreenFit::watchDialogs()
{
    // The QPointer empties itself when the filter dies with the application, so a later call
    // installs a new one.
    static QPointer<ScreenFit> fit;
    if (fit || !QCoreApplication::instance())
        return;
    fit = new ScreenFit(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(fit);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    // The application's filters see the event before the dialog's own
    // showEvent places it.
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            fitWithinScreen(dialog);
    }
    // False lets the show event reach the dialog unchanged.
    return false;
}

void ScreenFit::fitWithinScreen(QWidget *window)
{
    WindowFit::withinScreen(window);
}
