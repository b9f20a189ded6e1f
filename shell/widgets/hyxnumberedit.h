#ifndef HYXNUMBEREDIT_H
#define HYXNUMBEREDIT_H

#include <QLineEdit>
#include <QLocale>
#include <QString>

class QFocusEvent;
class QKeyEvent;
class QWidget;

// A line edit for numbers: while it has the focus it shows the number as
// typed; when the focus leaves, or on Return, it parses the text with its
// locale and shows the number grouped.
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

    // Parses first, so reading a field also normalises its text.
    double value();
    // The number the text reads as it stands, without rewriting it (the
    // user may be typing); 0 with *ok false for a text that is no number
    // in the locale or lies outside the range.
    double typedValue(bool *ok = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Ten significant digits as far as the fraction goes, but every digit of
    // the whole part and never an exponent.
    static QString plainNumber(const QLocale &locale, double number);

    double m_value = 0.0;
    QString m_rawText;
    bool m_ok = false;
    double m_minimum = -LargestExactNumber;
    double m_maximum = LargestExactNumber;
};

#endif
