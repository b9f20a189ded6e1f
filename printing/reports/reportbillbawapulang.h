#ifndef REPORTBILLBAWAPULANG_H
#define REPORTBILLBAWAPULANG_H

#include "salebill.h"

class EntityInvoiceBawaPulang;

// The bill of a take-away sale, with the sale's own member and guest.
class ReportBillBawaPulang : public SaleBill
{
    Q_OBJECT

public:
    ReportBillBawaPulang(QObject *parent, EntityConfigCashierPrinter *config, EntityInvoiceBawaPulang *invoice,
                         EntityDataPerusahaan *company, EntityUser *user, EntityPrinterType *printerType);

    bool print() override;

protected:
    QString openErrorTitle() const override;
    QString openErrorText() const override;

private:
    EntityInvoiceBawaPulang *m_invoice;
};

#endif
