/*
 * Holds one printer_type row as three text properties, which the mapper reads and writes through
 * their property names.
 */
#ifndef ENTITYPRINTERTYPE_H
#define ENTITYPRINTERTYPE_H

#include "hyxentity.h"

#include <QString>

// A printer model with the command texts it needs: parts separated by "#",
// each standing for one byte (AppLinePrinter::commandBytes).
class EntityPrinterType : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString PrinterType READ getPrinterType WRITE setPrinterType)
    Q_PROPERTY(QString CashDrawerCmd READ getCashDrawerCmd WRITE setCashDrawerCmd)
    Q_PROPERTY(QString CutPapperCmd READ getCutPapperCmd WRITE setCutPapperCmd)

public:
    // Q_INVOKABLE lets the meta-object system construct the entity from its class.
    Q_INVOKABLE explicit EntityPrinterType(QObject *parent = nullptr);

    QString getPrinterType() const { return m_printerType; }
    void setPrinterType(const QString &printerType) { m_printerType = printerType; }
    QString getCashDrawerCmd() const { return m_cashDrawerCmd; }
    void setCashDrawerCmd(const QString &command) { m_cashDrawerCmd = command; }
    QString getCutPapperCmd() const { return m_cutPapperCmd; }
    void setCutPapperCmd(const QString &command) { m_cutPapperCmd = command; }

private:
    // The model name, unique in the table; configuration rows refer to a type by this text.
    QString m_printerType;
    // The seeded values are numbers and letters separated by "#".
    QString m_cashDrawerCmd;
    // PrinterFields refuses a configuration with no type, because prints need this command.
    QString m_cutPapperCmd;
};

#endif
