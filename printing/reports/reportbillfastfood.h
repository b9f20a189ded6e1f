#ifndef REPORTBILLFASTFOOD_H
#define REPORTBILLFASTFOOD_H

#include "salebill.h"

class EntityInvoiceFastFood;

// The bill of a fast-food sale, with the sale's own member and guest.
class ReportBillFastFood : public SaleBill
{
    Q_OBJECT

public:
    ReportBillFastFood(QObject *parent, EntityConfigCashierPrinter *config, EntityInvoiceFastFood *invoice,
                       EntityDataPerusahaan *company, EntityUser *user, EntityPrinterType *printerType);

    bool print() override;

protected:
    QString openErrorTitle() const override;
    QString openErrorText() const override;

private:
    EntityInvoiceFastFood *m_invoice;
};

#endif
