#ifndef SALESWORK_H
#define SALESWORK_H

#include "hyxbusinesslogic.h"
#include "hyxdatamapper.h"

#include <QString>
#include <QStringList>

class DataMapperAllAgentCommision;
class DataMapperBawaPulang;
class DataMapperInvoice;
class DataMapperInvoiceBawaPulang;
class DataMapperInvoiceFastFood;
class DataMapperInvoiceMakanDitempat;
class DataMapperKomisiAgen;
class DataMapperMakanDitempat;
class DataMapperPenjualanInfo;
class DataMapperPiutang;
class DocumentWrite;

// The mappers of the sales, which the registries own.
struct SalesMappers
{
    DataMapperMakanDitempat *dineInOrders = nullptr;
    DataMapperInvoiceMakanDitempat *dineInSales = nullptr;
    DataMapperInvoiceFastFood *fastFoodSales = nullptr;
    DataMapperBawaPulang *takeAwayOrders = nullptr;
    DataMapperInvoiceBawaPulang *takeAwaySales = nullptr;
    DataMapperPenjualanInfo *salesList = nullptr;
    DataMapperPiutang *memberPayments = nullptr;
    DataMapperInvoice *invoices = nullptr;
    DataMapperKomisiAgen *commissions = nullptr;
    DataMapperAllAgentCommision *allCommissions = nullptr;
};

// Base of the classes BusinessPenjualan hands its work to: they use its
// mappers and file their errors with it, under its operation names, as it
// did itself.
class SalesWork
{
protected:
    SalesWork(HYXBusinessLogic *owner, const SalesMappers &mappers)
        : m_mappers(mappers)
        , m_owner(owner)
    {
    }

    void addError(const QString &operation, const QString &message) { m_owner->addError(operation, message); }
    // Files the mapper's error under the operation; always false.
    bool fileError(HYXDataMapper *mapper, const QString &operation);
    // Ends the write as failed with the text and files it; always false.
    bool failWrite(DocumentWrite &write, HYXDataMapper *owner, const QString &text, const QString &operation);
    // Files each message of the figures that failed their checks under the
    // operation; true when there is none.
    bool figuresPass(const QStringList &errors, const QString &operation);
    // Runs one mapper call and files what it leaves under the operation, as
    // HYXBusinessLogic::callMapper does; *ok tells whether nothing was filed.
    template<typename Call>
    auto callMapper(HYXDataMapper *mapper, const QString &operation, Call call, bool *ok = nullptr)
    {
        mapper->clearError();
        auto result = call();
        const bool filed = failed(result) || mapper->hasError();
        if (filed)
            addError(operation, mapper->takeError());
        if (ok)
            *ok = !filed;
        return result;
    }

    const SalesMappers m_mappers;

private:
    static bool failed(bool ok) { return !ok; }
    template<typename Result> static bool failed(const Result &) { return false; }

    HYXBusinessLogic *m_owner;
};

#endif
