#include "windowfit.h"

#include <QScreen>
#include <QSize>
#include <QWidget>

void WindowFit::withinScreen(QWidget *window)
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
