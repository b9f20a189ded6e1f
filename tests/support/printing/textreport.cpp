/*
 * Prints one fixed text through AppLinePrinter's printJob with the name, configuration and printer
 * type it was made with; the last two are kept only as pointers, so they must still exist when
 * print is called.
 */
#include "textreport.h"

TextReport::TextReport(const QString &documentName, const QString &text, const EntityConfigPrinter *config,
                       const EntityPrinterType *printerType, QObject *parent)
    : AppLinePrinter(parent)
    , m_documentName(documentName)
    , m_text(text)
    , m_config(config)
    , m_printerType(printerType)
{
}

bool TextReport::print()
{
    return printJob(m_documentName, m_text, m_config, m_printerType);
}
