#ifndef TESTSCREEN_H
#define TESTSCREEN_H

class QSize;

// The screen a test program's windows open on. The offscreen platform's is
// 800 x 600; a test that looks at the screens as a till shows them gives it
// the till's size, and the forms open in the room it leaves.
class TestScreen
{
public:
    // False when the screen did not take the size.
    static bool resize(const QSize &size);
};

#endif
