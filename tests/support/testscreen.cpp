#include "testscreen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <qpa/qwindowsysteminterface.h>

bool TestScreen::resize(const QSize &size)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // What the window system reports when a display takes another mode;
    // no panel keeps a part of it.
    const QRect geometry(screen->geometry().topLeft(), size);
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, geometry);
    QWindowSystemInterface::flushWindowSystemEvents();
    return screen->availableGeometry() == geometry;
}
