#ifndef SCREENFIT_H
#define SCREENFIT_H

class QWidget;

// Windows open within the screen they open on. A form drawn for a larger
// screen, or grown to what its boxes want, is cut to the room the screen
// leaves it, and its layout shrinks what can give; it is never made smaller
// than its layout bears.
class ScreenFit
{
public:
    // Before the window is placed: a dialog centres itself on what it is
    // when it shows.
    static void fitWithinScreen(QWidget *window);
};

#endif
