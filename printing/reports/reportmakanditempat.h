#ifndef REPORTMAKANDITEMPAT_H
#define REPORTMAKANDITEMPAT_H

#include "applineprinter.h"

class EntityConfigCashierPrinter;
class EntityDataPerusahaan;
class EntityMakanDitempat;
class EntityPrinterType;
class EntityUser;

// The order list of an open dine-in order: a provisional bill without
// prices, every line with its quantity and their total, on the cashier
// printer as a document named "Menu". Its texts are translated in the
// line printer's context.
class ReportMakanDitempat : public AppLinePrinter
{
public:
    ReportMakanDitempat(QObject *parent, EntityConfigCashierPrinter *config, EntityMakanDitempat *order,
                        EntityDataPerusahaan *company, EntityUser *user, EntityPrinterType *printerType);

    bool print() override;

protected:
    QString savedNote() const override;

private:
    EntityConfigCashierPrinter *m_config;
    EntityMakanDitempat *m_order;
    EntityDataPerusahaan *m_company;
    EntityUser *m_user;
    EntityPrinterType *m_printerType;
};

#endif
