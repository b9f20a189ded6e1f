#ifndef BOXWIDTH_H
#define BOXWIDTH_H

class QLineEdit;
class QString;

// The width at which a box (a line edit) shows a text whole: the text in the
// box's font, the two pixels QLineEdit keeps on either side of it, the box's
// text margins and its frame, as its style draws them.
class BoxWidth
{
public:
    static int forText(const QLineEdit *box, const QString &text);
    // The box is at least as wide as its text needs: a figure the program
    // shows (a total) is never cut at its left.
    static void fitText(QLineEdit *box);
};

#endif
