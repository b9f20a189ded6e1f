/*
 * Shared printing machinery for text reports. It runs an open, write and close cycle over a raw
 * job from the current backend, keeping the first error of the cycle and whether a failed close
 * left the result unknown. Static helpers size text by grapheme clusters for fixed-width columns,
 * turn "#"-separated command texts into bytes, and blank out control characters. printJob combines
 * these and repeats the whole document for as long as the user picks Retry in the failure box.
 */
#include "applineprinter.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "entityconfigprinter.h"
#include "entityprintertype.h"
#include "hyxlogger.h"
#include "printervalues.h"
#include "rawprintbackend.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// The data type given to the backend for every document opened.
const QString RawDataType = QStringLiteral("RAW");

}

AppLinePrinter::AppLinePrinter(QObject *parent)
    : QObject(parent)
{
}

// A report destroyed with its document still open withdraws the document.
AppLinePrinter::~AppLinePrinter() = default;

void AppLinePrinter::setPrinterName(const QString &printerName)
{
    m_printerName = printerName;
}

bool AppLinePrinter::open(const QString &documentName)
{
    // Any job still open is dropped before a new one starts, and the last cycle's error and
    // outcome are reset.
    m_job.reset();
    m_error.clear();
    m_outcomeKnown = true;
    QString error;
    m_job = RawPrintBackend::current()->open(m_printerName, documentName, RawDataType, &error);
    // On failure m_job stays null, so write and close return false at once until the next open.
    if (!m_job)
        keepError(error);
    return m_job != nullptr;
}

bool AppLinePrinter::write(const QByteArray &bytes)
{
    if (!m_job)
        return false;
    QString error;
    if (m_job->write(bytes, &error))
        return true;
    keepError(error);
    return false;
}

bool AppLinePrinter::close()
{
    // With nothing open, close returns false without recording an error.
    if (!m_job)
        return false;
    QString error;
    const RawPrintJob::Outcome outcome = m_job->finish(&error);
    // The job is released whatever the outcome, so the next close finds nothing open.
    m_job.reset();
    if (outcome == RawPrintJob::Printed)
        return true;
    keepError(error);
    // Only an OutcomeNotKnown result clears m_outcomeKnown; a plain failure leaves it true.
    m_outcomeKnown = outcome != RawPrintJob::OutcomeNotKnown;
    return false;
}

void AppLinePrinter::keepError(const QString &error)
{
    // The first failure is the cause; what follows it only repeats it.
    if (m_error.isEmpty())
        m_error = error;
}

QString AppLinePrinter::fill(QChar c, int count)
{
    return count > 0 ? QString(count, c) : QString();
}

int AppLinePrinter::characterCount(const QString &text)
{
    // Counts boundaries after position 0: "e" plus a combining acute counts 1, and an empty text
    // counts 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString AppLinePrinter::cut(const QString &text, int count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    // Stops at the end of a text shorter than count characters and returns the whole text.
    for (int taken = 0; taken < count; ++taken) {
        const int next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

QString AppLinePrinter::pad(const QString &text, int alignment, int width)
{
    // The width is compared in graphemes, not QChars: "café" with a decomposed é has five QChars
    // but counts 4.
    const int spare = width - characterCount(text);
    if (spare <= 0)
        return text;
    switch (alignment) {
    case AlignRight:
        return fill(QLatin1Char(' '), spare) + text;
    case AlignCentre: {
        // An odd blank goes to the right: 5 spare blanks give 2 before the text and 3 after it.
        const int before = spare / 2;
        return fill(QLatin1Char(' '), before) + text + fill(QLatin1Char(' '), spare - before);
    }
    default:
        // Any alignment value other than right or centre pads like AlignLeft.
        return text + fill(QLatin1Char(' '), spare);
    }
}

QByteArray AppLinePrinter::commandBytes(const QString &commandText)
{
    QByteArray bytes;
    // For example, "27#105" gives bytes 27 and 105, and "27#i" gives 27 and 105; a leading or
    // trailing "#" adds an empty part and so a 0 byte.
    const QStringList parts = commandText.split(QLatin1Char('#'));
    for (const QString &part : parts) {
        bool isNumber = false;
        const qlonglong number = part.toLongLong(&isNumber, 10);
        // Only the low byte of a number is kept: "300" gives 44, and "-1" gives 255.
        if (isNumber)
            bytes.append(static_cast<char>(number & 0xff));
        else if (!part.isEmpty() && part.at(0).unicode() <= 0xff)
            bytes.append(static_cast<char>(part.at(0).unicode()));
        else
            bytes.append('\0');
    }
    return bytes;
}

QString AppLinePrinter::printable(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        const ushort code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f))
            c = QLatin1Char(' ');
    }
    return shown;
}

bool AppLinePrinter::printJob(const QString &documentName, const QString &text, const EntityConfigPrinter *config,
                              const EntityPrinterType *printerType)
{
    // Without a config, the name is cleared and no open is tried; the failure box then names no
    // printer and offers no retry.
    setPrinterName(config ? config->getPrinterName() : QString());
    const QByteArray textBytes = text.toUtf8();
    // With zero copies, the document is still opened and closed with nothing written.
    const int copies = config ? PrinterValues::number(config->getNoOfCopy()) : 0;
    // Without a known printer type there is no cut command to send.
    const bool cuts = config && PrinterValues::isYes(config->getAutoCutter()) && printerType;
    // The cut bytes are built once, outside the retry loop.
    const QByteArray cutBytes = cuts ? commandBytes(printerType->getCutPapperCmd()) : QByteArray();
    for (;;) {
        // Reset here as well as in open, because without a config open is never called.
        m_error.clear();
        m_outcomeKnown = true;
        const bool opened = config && open(documentName);
        bool printed = opened;
        if (opened) {
            for (int copy = 0; copy < copies; ++copy) {
                // A failed copy does not keep the later ones from being tried.
                printed = write(textBytes) && printed;
                if (cuts)
                    printed = write(cutBytes) && printed;
            }
            // A document the printer never received has not been printed.
            printed = close() && printed;
        }
        // On failure the loop sends the whole document again, every copy, only while reportFailure
        // returns true.
        if (printed)
            return true;
        if (!reportFailure(opened, documentName))
            return false;
    }
}

bool AppLinePrinter::reportFailure(bool opened, const QString &documentName) const
{
    // Logged only when the context has a logger; the log text is not translated, while the box is.
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write((m_outcomeKnown ? QStringLiteral("Printing \"%1\" on the printer \"%2\" failed: %3")
                                      : QStringLiteral("Whether \"%1\" printed on the printer \"%2\" is not known: %3"))
                          .arg(documentName, m_printerName, m_error.isEmpty() ? QStringLiteral("-") : m_error));
    // After a failed write or close the first line names the printer after a fixed text; when the
    // printer never opened, the report's own openErrorText is used.
    QStringList lines {(opened ? tr("Error Printing on Printer:") + QLatin1Char(' ') : openErrorText())
                       + m_printerName};
    if (!m_error.isEmpty())
        lines << m_error;
    const QString note = savedNote();
    if (!note.isEmpty())
        lines << note;
    // Without a printer name there is nothing to try again.
    if (m_printerName.isEmpty()) {
        AppMessageBox::critical(nullptr, openErrorTitle(), lines.join(QLatin1Char('\n')));
        return false;
    }
    // Retry after a print that may have come out prints it twice.
    lines << (m_outcomeKnown ? tr("Press Retry to print it again.")
                             : tr("It is not known whether it was printed: look at the printer before you press "
                                  "Retry."));
    // Only the Retry button continues the loop; any other answer ends printing with false.
    return AppMessageBox::critical(nullptr, openErrorTitle(), lines.join(QLatin1Char('\n')),
                                   QMessageBox::Retry | QMessageBox::Ok)
        == QMessageBox::Retry;
}

QString AppLinePrinter::openErrorTitle() const
{
    return tr("Error");
}

QString AppLinePrinter::openErrorText() const
{
    return tr("Error Opening Printer:");
}

QString AppLinePrinter::savedNote() const
{
    // The base report has no record to describe; reports that save one override this.
    return QString();
}
