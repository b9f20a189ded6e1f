#ifndef TEXTREPORT_H
#define TEXTREPORT_H

#include "applineprinter.h"

#include <QString>

class EntityConfigPrinter;
class EntityPrinterType;

// The smallest report: prints a given text with a given configuration and
// printer type through the common print job.
class TextReport : public AppLinePrinter
{
    Q_OBJECT

public:
    TextReport(const QString &documentName, const QString &text, const EntityConfigPrinter *config,
               const EntityPrinterType *printerType, QObject *parent = nullptr);

    bool print() override;

private:
    QString m_documentName;
    QString m_text;
    const EntityConfigPrinter *m_config;
    const EntityPrinterType *m_printerType;
};

#endif
