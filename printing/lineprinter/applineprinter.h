#ifndef APPLINEPRINTER_H
#define APPLINEPRINTER_H

#include <QByteArray>
#include <QChar>
#include <QObject>
#include <QString>

#include <memory>

class EntityConfigPrinter;
class EntityPrinterType;
class RawPrintJob;

// Base of every printed report: a report composes its page as one text of
// fixed-width lines and sends it, with the printer's own command bytes, as
// one raw document to a named printer. Printing goes through the current
// raw print backend (CUPS in the program).
class AppLinePrinter : public QObject
{
    Q_OBJECT

public:
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

    explicit AppLinePrinter(QObject *parent = nullptr);
    ~AppLinePrinter() override;

    void setPrinterName(const QString &printerName);
    QString getPrinterName() const { return m_printerName; }

    // Opens the printer and starts one raw document of that name. open,
    // write and close show nothing themselves: a failure leaves the print
    // system's reason in errorText.
    bool open(const QString &documentName);
    // Sends the bytes to the open document.
    bool write(const QByteArray &bytes);
    // Ends the document and hands it to the printer.
    bool close();
    bool isOpen() const { return m_job != nullptr; }
    // Why the first failed open, write or close since the last open failed,
    // as the print backend words it; empty when it said nothing.
    QString errorText() const { return m_error; }
    // False when the last close failed without the print system knowing
    // whether the printer received the document.
    bool outcomeKnown() const { return m_outcomeKnown; }

    // Count copies of the character; empty for a count of 0 or less.
    static QString fill(QChar c, int count);
    // The text in a field of width characters, filled up with blanks as the
    // alignment says (centre: the odd blank goes right). Never cuts: a text
    // longer than the width comes back whole. Characters are what a reader
    // sees, so an accented or non-Latin letter counts once, whatever its
    // encoding.
    static QString pad(const QString &text, int alignment, int width);
    // The first count characters of the text, counted as pad counts them;
    // for a column that must stay fixed.
    static QString cut(const QString &text, int count);
    // Characters of the text as pad counts them.
    static int characterCount(const QString &text);

    // The bytes of a command text: parts separated by "#", each one byte (a
    // decimal number gives its low eight bits, any other part the code of its
    // first character, 0 above 255 or for an empty part).
    static QByteArray commandBytes(const QString &commandText);
    // The text with every control character (C0, DEL and C1) replaced by a
    // blank: user text is printed, never obeyed as a printer command or a
    // line end of its own.
    static QString printable(const QString &text);

    virtual bool print() = 0;

protected:
    // The common tail of every report's print: the text (with "\n" line
    // ends) as UTF-8, once per configured copy, each copy followed by the
    // printer type's cut command when the configuration's auto_cutter is
    // "Yes". True only when the printer opened and every copy reached the
    // printer. A failure shows one box, with the print system's reason and
    // what became of the record, that offers to print again at once (where
    // it is not known whether the document printed, after a look at the
    // printer); every failure is written to the log.
    bool printJob(const QString &documentName, const QString &text, const EntityConfigPrinter *config,
                  const EntityPrinterType *printerType);

    // The failure box: its title, and the text the printer name follows
    // when the printer cannot be opened. Reports word them in their own
    // context.
    virtual QString openErrorTitle() const;
    virtual QString openErrorText() const;
    // What the failure box says of the record printed ("The sale was
    // saved."); empty for none.
    virtual QString savedNote() const;

private:
    // Tells the user and the log; true when the user asks to print again.
    bool reportFailure(bool opened, const QString &documentName) const;
    void keepError(const QString &error);

    QString m_printerName;
    std::unique_ptr<RawPrintJob> m_job;
    QString m_error;
    bool m_outcomeKnown = true;
};

#endif
