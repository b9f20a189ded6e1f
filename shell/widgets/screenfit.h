#ifndef SCREENFIT_H
#define SCREENFIT_H

#include <QObject>

class QEvent;
class QWidget;

// Dialogs open within the screen they open on. A form, a wizard or a
// report's preview drawn for a larger screen, or grown to what its boxes
// want, is cut to the room the screen leaves it, and its layout shrinks what
// can give; it is never made smaller than its layout bears.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // From now on every dialog of the program is fitted as it shows, before
    // it centres itself on what it is. More calls do no harm.
    static void watchDialogs();
    static void fitWithinScreen(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif
