#ifndef ENTITYCONFIGPRINTER_H
#define ENTITYCONFIGPRINTER_H

#include "entityappconfig.h"

#include <QString>

// What the cashier printer and each kitchen printer configuration share: a
// JSON row of appconfig whose named values are all texts (numbers as
// decimal text, flags "Yes" or "No"). A name the row lacks reads as "".
class EntityConfigPrinter : public EntityAppConfig
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit EntityConfigPrinter(QObject *parent = nullptr);

    // The print queue's name.
    QString getPrinterName() const;
    void setPrinterName(const QString &value);
    // The PrinterType of a printer_type row.
    QString getPrinterType() const;
    void setPrinterType(const QString &value);
    // Characters per printed line.
    QString getColumnPaper() const;
    void setColumnPaper(const QString &value);
    QString getNoOfCopy() const;
    void setNoOfCopy(const QString &value);
    // Empty lines at the end of every printed text.
    QString getNoOfBlankLines() const;
    void setNoOfBlankLines(const QString &value);
    // "Yes": the printer type's cut command follows every copy.
    QString getAutoCutter() const;
    void setAutoCutter(const QString &value);
    QString getNotes() const;
    void setNotes(const QString &value);
};

#endif
