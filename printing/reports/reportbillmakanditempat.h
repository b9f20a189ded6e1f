#ifndef REPORTBILLMAKANDITEMPAT_H
#define REPORTBILLMAKANDITEMPAT_H

#include "salebill.h"

class EntityInvoiceMakanDitempat;

// The bill of one dine-in invoice, with the order's member, guest and table.
class ReportBillMakanDitempat : public SaleBill
{
    Q_OBJECT

public:
    ReportBillMakanDitempat(QObject *parent, EntityConfigCashierPrinter *config, EntityInvoiceMakanDitempat *invoice,
                            EntityDataPerusahaan *company, EntityUser *user, EntityPrinterType *printerType);

    bool print() override;

protected:
    QString openErrorTitle() const override;
    QString openErrorText() const override;

private:
    EntityInvoiceMakanDitempat *m_invoice;
};

#endif
