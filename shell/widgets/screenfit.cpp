#include "screenfit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

void ScreenFit::watchDialogs()
{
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
    return false;
}

void ScreenFit::fitWithinScreen(QWidget *window)
{
    const QScreen *screen = window->isWindow() ? window->screen() : nullptr;
    if (!screen)
        return;
    // The frame the window system draws around it (known once it was shown)
    // takes its part of the room.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = screen->availableGeometry().size() - frame;
    const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
}
