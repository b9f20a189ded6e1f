#ifndef HYXNUMBEREDIT_H
#define HYXNUMBEREDIT_H

#include <QLineEdit>
#include <QLocale>
#include <QString>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// A line edit for numbers: while it has the focus it shows the number as
// typed; when the focus leaves, or on Return, it parses the text with its
// locale and shows the number grouped. Text that is no number holds no
// figure (value() gives 0, isValid() false) until it is mended: an earlier
// value never stands in for it. An emptied box holds none either, so that
// the form refuses it in its own words ("Enter the unit cost"), unless its
// figure is optional (a discount, an amount paid): that one is 0.
class HYXNumberEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Beyond this a double no longer holds every whole number, so a larger
    // typed amount would be stored as another number.
    static constexpr double LargestExactNumber = 9007199254740991.0;

    explicit HYXNumberEdit(QWidget *parent = nullptr);

    virtual QString formattedText();
    virtual void parse();
    virtual bool isValid();
    virtual QLocale numberLocale();
    virtual void setValue(double number);
    virtual void setValue(int number);

    // Numbers outside the range are refused like text that is no number. By
    // default it holds every whole number a double holds exactly; a field
    // stored as an int narrows it to what an int holds.
    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    // An optional figure reads an emptied box as 0 and shows the 0 once
    // the box is left; a required one (the default) holds no figure then.
    void setOptional(bool optional) { m_optional = optional; }
    bool isOptional() const { return m_optional; }

    // Parses first, so reading a field also normalises its text.
    double value();
    // The number the text reads as it stands, without rewriting it (the
    // user may be typing); 0 with *ok false for a text that is no number in
    // the locale, a number the box does not take (outside its range) and
    // an empty text of a required box; 0 for an empty optional one.
    double typedValue(bool *ok = nullptr);
    // Whether the text reads as a number as it stands.
    bool isReadable();
    // The refusal of the text as it stands, naming the field: text that is
    // no number (here, and for an amount one beyond the largest or finer
    // than its currency's unit). Empty for an empty box and for a number
    // outside the box's range, which the form refuses in its own words.
    virtual QString textError(const QString &field);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Whether the box takes the number its text reads: one within its
    // range.
    virtual bool takes(double number);
    // The number the text reads in the locale, whatever the box takes;
    // false for text that is no number.
    bool readNumber(double *number);
    // The text as typed, without the spaces around it.
    QString given() const { return text().trimmed(); }

    // Shows the number as the edit's own reading of its text: unlike
    // setValue, it does not count as a figure the form put in the box.
    void showValue(double number);
    // The number as the box shows it when it gains the focus. By default
    // ten significant digits as far as the fraction goes (quantities and
    // percentages need no more).
    virtual QString editingText(double number);
    // Every digit of the whole part, at most the decimals given, the last
    // zeros left off, and never an exponent.
    static QString plainNumber(const QLocale &locale, double number, int decimals);

    double m_value = 0.0;
    QString m_rawText;
    bool m_ok = false;
    double m_minimum = -LargestExactNumber;
    double m_maximum = LargestExactNumber;

private:
    // Whether a click should select the whole text, so that what is typed
    // replaces it: a figure the form put in the box, or a 0.
    bool replacedByTyping();

    // The box holds what the form put in it: nothing typed over it since.
    bool m_formValue = true;
    // The next click is the one that enters the box: the focus came by the
    // mouse or from the form, not by Tab (which selects the text itself),
    // and no click landed in the box since.
    bool m_clickEnters = false;
    bool m_optional = false;
};

#endif
