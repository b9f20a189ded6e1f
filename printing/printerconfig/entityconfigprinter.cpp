/*
 * Names the values every printer row shares and reads or writes each one as text through the base
 * row's named-value store. The constructor marks the row as stored in JSON, so every subclass
 * instance starts that way.
 */
#include "entityconfigprinter.h"

namespace {

// These texts are the names inside the row's JSON. If one is renamed, a stored row keeps its value
// under the old name and reads as "" under the new one.
const QString PrinterName = QStringLiteral("printer_name");
const QString PrinterType = QStringLiteral("printer_type");
const QString ColumnPaper = QStringLiteral("column_paper");
const QString NoOfCopy = QStringLiteral("no_of_copy");
const QString NoOfBlankLines = QStringLiteral("no_of_blank_lines");
const QString AutoCutter = QStringLiteral("auto_cutter");
const QString Notes = QStringLiteral("notes");

}

EntityConfigPrinter::EntityConfigPrinter(QObject *parent)
    : EntityAppConfig(parent)
{
    setIsStoredAsJSON(true);
}

QString EntityConfigPrinter::getPrinterName() const
{
    return getNamedValue(PrinterName);
}

void EntityConfigPrinter::setPrinterName(const QString &value)
{
    setNamedValue(PrinterName, value);
}

QString EntityConfigPrinter::getPrinterType() const
{
    return getNamedValue(PrinterType);
}

void EntityConfigPrinter::setPrinterType(const QString &value)
{
    setNamedValue(PrinterType, value);
}

QString EntityConfigPrinter::getColumnPaper() const
{
    return getNamedValue(ColumnPaper);
}

void EntityConfigPrinter::setColumnPaper(const QString &value)
{
    setNamedValue(ColumnPaper, value);
}

// Stored as decimal text: PrinterValues::number reads "2" as 2, and reads "" or "two" as 0.
QString EntityConfigPrinter::getNoOfCopy() const
{
    return getNamedValue(NoOfCopy);
}

void EntityConfigPrinter::setNoOfCopy(const QString &value)
{
    setNamedValue(NoOfCopy, value);
}

QString EntityConfigPrinter::getNoOfBlankLines() const
{
    return getNamedValue(NoOfBlankLines);
}

void EntityConfigPrinter::setNoOfBlankLines(const QString &value)
{
    setNamedValue(NoOfBlankLines, value);
}

// PrinterValues::isYes accepts only "Yes", so a stored "yes" reads as no.
QString EntityConfigPrinter::getAutoCutter() const
{
    return getNamedValue(AutoCutter);
}

void EntityConfigPrinter::setAutoCutter(const QString &value)
{
    setNamedValue(AutoCutter, value);
}

QString EntityConfigPrinter::getNotes() const
{
    return getNamedValue(Notes);
}

void EntityConfigPrinter::setNotes(const QString &value)
{
    setNamedValue(Notes, value);
}
