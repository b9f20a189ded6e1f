#include "applineprinter.h"

#include "appmessagebox.h"
#include "entityconfigprinter.h"
#include "entityprintertype.h"
#include "printervalues.h"
#include "rawprintbackend.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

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
    m_job.reset();
    QString error;
    m_job = RawPrintBackend::current()->open(m_printerName, documentName, RawDataType, &error);
    return m_job != nullptr;
}

bool AppLinePrinter::write(const QByteArray &bytes)
{
    if (!m_job)
        return false;
    QString error;
    if (m_job->write(bytes, &error))
        return true;
    if (!error.isEmpty())
        showError(error);
    return false;
}

bool AppLinePrinter::close()
{
    if (!m_job)
        return false;
    QString error;
    const bool finished = m_job->finish(&error);
    m_job.reset();
    if (!finished && !error.isEmpty())
        showError(error);
    return finished;
}

QString AppLinePrinter::fill(QChar c, int count)
{
    return count > 0 ? QString(count, c) : QString();
}

int AppLinePrinter::characterCount(const QString &text)
{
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
    const int spare = width - characterCount(text);
    if (spare <= 0)
        return text;
    switch (alignment) {
    case AlignRight:
        return fill(QLatin1Char(' '), spare) + text;
    case AlignCentre: {
        const int before = spare / 2;
        return fill(QLatin1Char(' '), before) + text + fill(QLatin1Char(' '), spare - before);
    }
    default:
        return text + fill(QLatin1Char(' '), spare);
    }
}

QByteArray AppLinePrinter::commandBytes(const QString &commandText)
{
    QByteArray bytes;
    const QStringList parts = commandText.split(QLatin1Char('#'));
    for (const QString &part : parts) {
        bool isNumber = false;
        const qlonglong number = part.toLongLong(&isNumber, 10);
        if (isNumber)
            bytes.append(static_cast<char>(number & 0xff));
        else if (!part.isEmpty() && part.at(0).unicode() <= 0xff)
            bytes.append(static_cast<char>(part.at(0).unicode()));
        else
            bytes.append('\0');
    }
    return bytes;
}

bool AppLinePrinter::printJob(const QString &documentName, const QString &text, const EntityConfigPrinter *config,
                              const EntityPrinterType *printerType)
{
    setPrinterName(config ? config->getPrinterName() : QString());
    if (!config || !open(documentName)) {
        showError(openErrorTitle(), openErrorText() + m_printerName);
        return false;
    }
    printerOpened(text);
    const QByteArray textBytes = text.toUtf8();
    const int copies = PrinterValues::number(config->getNoOfCopy());
    // Without a known printer type there is no cut command to send.
    const bool cuts = PrinterValues::isYes(config->getAutoCutter()) && printerType;
    const QByteArray cutBytes = cuts ? commandBytes(printerType->getCutPapperCmd()) : QByteArray();
    bool result = true;
    for (int copy = 0; copy < copies; ++copy) {
        // A failed copy does not keep the later ones from being tried.
        result = write(textBytes) && result;
        if (cuts)
            result = write(cutBytes) && result;
    }
    // A document the printer never received has not been printed.
    return close() && result;
}

QString AppLinePrinter::openErrorTitle() const
{
    return tr("Error");
}

QString AppLinePrinter::openErrorText() const
{
    return tr("Error Opening Printer:");
}

void AppLinePrinter::printerOpened(const QString &text)
{
    Q_UNUSED(text)
}

void AppLinePrinter::showError(const QString &text) const
{
    showError(tr("Error"), text);
}

void AppLinePrinter::showError(const QString &title, const QString &text) const
{
    AppMessageBox::critical(nullptr, title, text);
}
