#ifndef KOVARMAPPERREGISTRY_H
#define KOVARMAPPERREGISTRY_H

#include "hyxmapperregistry.h"

class DataMapperMeja;
class DataMapperMakanDitempat;
class DataMapperInvoiceMakanDitempat;
class DataMapperInvoiceFastFood;
class DataMapperBawaPulang;
class DataMapperInvoiceBawaPulang;
class DataMapperKomisiAgen;
class DataMapperAllAgentCommision;
class DataMapperPenjualanInfo;
class DataMapperPiutang;

// Mappers of the restaurant layer: tables, dine-in and take-away orders, their invoices, receivables, commissions.
// A module adds the factory of each of its classes at the class's place with
// addFactory before the first instance(); registrationOrder() names what was
// added in the order the objects are built.
class KovarMapperRegistry : public HYXMapperRegistry
{
    Q_OBJECT

public:
    static KovarMapperRegistry *instance();
    static void addFactory(const QString &name, int place, Factory factory);
    static QStringList registrationOrder();

    DataMapperMeja *getMeja() const;
    DataMapperMakanDitempat *getMakanDitempat() const;
    DataMapperInvoiceMakanDitempat *getInvoiceMakanDitempat() const;
    DataMapperInvoiceFastFood *getInvoiceFastFood() const;
    DataMapperBawaPulang *getBawaPulang() const;
    DataMapperInvoiceBawaPulang *getInvoiceBawaPulang() const;
    DataMapperPenjualanInfo *getPenjualanInfo() const;
    DataMapperPiutang *getPiutang() const;
    DataMapperKomisiAgen *getKomisiAgen() const;
    DataMapperAllAgentCommision *getAllAgentCommision() const;

private:
    explicit KovarMapperRegistry(QObject *parent);
    static Factories &factories();
};

#endif
