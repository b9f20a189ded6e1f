#ifndef WINDOWFIT_H
#define WINDOWFIT_H

class QWidget;

// Cuts a window to the room its screen leaves it, never below what its
// layout bears. No QObject of its own, so that the report renderer compiles
// it in beside a program that links the shell.
class WindowFit
{
public:
    static void withinScreen(QWidget *window);
};

#endif
