#ifndef BUSINESSPENJUALAN_H
#define BUSINESSPENJUALAN_H

#include "bawapulangfilter.h"
#include "fastfoodfilter.h"
#include "hyxbusinesslogic.h"
#include "makanditempatfilter.h"
#include "saleswork.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class AllKomisiAgenFilter;
class CommissionPayments;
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
class DineInOrders;
class EntityBawaPulang;
class EntityAllKomisiAgen;
class EntityBawaPulangDetail;
class EntityInvoiceBawaPulang;
class EntityInvoiceFastFood;
class EntityInvoiceMakanDitempat;
class EntityKomisiAgen;
class EntityMakanDitempat;
class EntityMakanDitempatDetail;
class EntityMember;
class EntityPiutang;
class EntityPenjualanInfo;
class EntityPiutangDetail;
class EntityQueue;
class EntitySalesSummaryInfo;
class EntitySoldItem;
class Invoice;
class KomisiAgenFilter;
class MemberPaymentLedger;
class PenjualanFilter;
class PiutangFilter;
class SaleInvoices;
class SalesOrders;

// The one business object of every sale, business name "Sales": dine-in
// and take-away orders, invoices of the three kinds, the kitchen status of
// order lines, member payments, agent commissions, the sales list and
// figures, and clearing the sales. It only uses the mappers it is given
// (the registries own them) and keeps no state but its errors. It is the
// door to the work of the features, each done in its own folder: the order
// status rules (SalesOrders, sales/orders/), opening dine-in orders
// (DineInOrders, sales/dineinorders/), the invoices (SaleInvoices,
// sales/invoices/), the member-payment ledger (MemberPaymentLedger,
// sales/memberpayments/) and the commission payments (CommissionPayments,
// sales/agentcommissions/). What its finders return is the caller's.
//
// An invoice and the status of its order are written in one transaction:
// the order's row is locked first, and its status follows its invoices
// after every save, update and deletion of one of them and after every
// change of its lines: each invoice counts at most its grand total towards
// the order, and an order with units on no invoice is not paid. Every such
// write raises the order's version, so an invoice is stored only from the
// order as it is stored: one made from an order that changed meanwhile (its
// lines or its invoices) is refused. A finished order (DONE) stays
// finished, and keeps an invoice for every unit. Likewise a member payment
// and the amounts due of the invoices it covers are written together.
//
// An order or an invoice is stored only with figures its forms would take
// (SaleFigures): whole quantities from 1 up, prices and amounts of 0 or
// more, discounts at most what they are taken off and percentages from 0
// to 100; whatever fails is refused, one message a figure, before anything
// is written.
class BusinessPenjualan : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS {
        TAMBAH_PESANAN = 0,
        UBAH_PESANAN = 1,
        HAPUS_PESANAN = 2,
        SAVE_INVOICE = 3,
        SET_KITCHEN_STATUS = 4,
        BAYAR_PIUTANG = 5,
        UPDATE_PIUTANG = 6,
        BAYAR_KOMISI_AGEN = 7,
        UPDATE_BAYAR_KOMISI_AGEN = 8,
        DELETE_SALES = 9,
        DELETE_PIUTANG = 10,
        HAPUS_BAYAR_KOMISI = 11
    };
    Q_ENUM(PERMISSIONS)

    BusinessPenjualan(QObject *parent, DataMapperMakanDitempat *makanDitempatMapper,
                      DataMapperInvoiceMakanDitempat *invoiceMakanDitempatMapper,
                      DataMapperInvoiceFastFood *invoiceFastFoodMapper, DataMapperBawaPulang *bawaPulangMapper,
                      DataMapperInvoiceBawaPulang *invoiceBawaPulangMapper,
                      DataMapperPenjualanInfo *penjualanInfoMapper, DataMapperPiutang *piutangMapper,
                      DataMapperInvoice *invoiceMapper, DataMapperKomisiAgen *komisiAgenMapper,
                      DataMapperAllAgentCommision *allAgentCommisionMapper);
    ~BusinessPenjualan() override;

    // A new one over the mappers of the registries, as the registry builds
    // its own; for a thread or a screen that keeps its errors to itself.
    static BusinessPenjualan *create(QObject *parent);

    // Empties every sales table and the stock-card rows of sales; each
    // statement is tried whatever happened before.
    bool clearTransactions() override;

    // The generic writes reach the member and commission payments; any
    // other record is refused with "mapper not found".
    using HYXBusinessLogic::insert;
    using HYXBusinessLogic::remove;
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    bool remove(HYXEntity *entity) override;

    // Dine-in orders.
    // The table check and the insert in one transaction, with the table's
    // row locked: of two stations opening an order on one free table at
    // once, one gets "Meja sudah terisi".
    bool insertNewOrder(EntityMakanDitempat *order);
    // False, with "Meja sudah terisi" under "meja", when another open order
    // sits on the order's table.
    bool isMejaAvailable(EntityMakanDitempat *order);
    // The order and its lines; an order with invoices then takes the status
    // they give it.
    bool updateOrder(EntityMakanDitempat *order);
    // Refuses a paid or partly paid order, and one that has a bill.
    bool removeOrder(EntityMakanDitempat *order);
    EntityMakanDitempat *findOrder(int id);
    // The header row alone, version-checked.
    bool updateStatusMakanDitempat(EntityMakanDitempat *order);
    // The stored order, read again, becomes DONE; refused while units of it
    // are on no invoice.
    bool makanDitempatSelesai(EntityMakanDitempat *order);
    QList<EntityMakanDitempat *> getMakanDitempatList(const MakanDitempatFilter &filter);

    // Take-away orders.
    bool insertNewOrder(EntityBawaPulang *order);
    bool updateOrder(EntityBawaPulang *order);
    // Refuses a paid or partly paid order, and one that has a bill.
    bool removeOrder(EntityBawaPulang *order);
    EntityBawaPulang *findOrderBawaPulang(int id);
    // The invoice's order takes the status its invoice status gives.
    bool updateStatusBawaPulang(EntityInvoiceBawaPulang *invoice);
    bool bawaPulangSelesai(EntityBawaPulang *order);
    QList<EntityBawaPulang *> getBawaPulangList(const BawaPulangFilter &filter);

    // Invoices. The kind follows the entity's class; anything else is
    // refused with "mapper not found". A take-away order has one invoice:
    // a second one is refused. So is an invoice whose order (as the caller
    // holds it) is older than the stored one.
    bool insertInvoice(HYXEntity *invoice);
    bool updateInvoice(HYXEntity *invoice);
    // One invoice of any kind with its lines, in one transaction; its
    // order's status follows what is left. Refused when the order is
    // finished and would be left with units on no invoice, and when a
    // member payment or a commission payment holds the sale.
    bool deleteSales(Invoice *header);
    // Sets the header's status from what was paid: 2 unpaid, 1 fully paid,
    // 3 partly paid. Always true.
    static bool calculateInvoiceStatus(Invoice *header);
    // The order status the header's amounts give: 7 unpaid, 4 fully paid,
    // 5 partly paid.
    static int calculateOrderStatus(Invoice *header);
    // The finders below file no error.
    QList<EntityInvoiceMakanDitempat *> getInvoicesByOrder(EntityMakanDitempat *order);
    EntityInvoiceMakanDitempat *findInvoiceMakanDitempat(int id);
    EntityInvoiceMakanDitempat *getInvoiceMakanDitempatByInvoiceId(int invoiceId);
    EntityInvoiceFastFood *findInvoiceFastFood(int id);
    EntityInvoiceFastFood *getInvoiceFastFoodByInvoiceId(int invoiceId);
    EntityInvoiceBawaPulang *getInvoiceByOrder(EntityBawaPulang *order);
    EntityInvoiceBawaPulang *findInvoiceBawaPulang(int id);
    EntityInvoiceBawaPulang *getInvoiceBawaPulangByInvoiceId(int invoiceId);
    QList<EntityInvoiceFastFood *> getFastFoodList(const FastFoodFilter &filter);

    // Kitchen. The stored line, read again, takes the text.
    bool setKitchenStatus(EntityMakanDitempatDetail *line, const QString &status);
    bool setKitchenStatus(EntityBawaPulangDetail *line, const QString &status);
    // Every open dine-in order of the filter (a table's code or name, in
    // any case), then every open take-away order. The caller owns the rows
    // and, apart from them, the orders.
    QList<EntityQueue *> getQueueList(const QString &filter);

    // Member payments. The payment and the amounts due of every invoice it
    // covers (or covered) are written in one transaction. What an invoice
    // still owes is its grand total less what was paid at the sale, the
    // credit given at the sale and every member payment on it; a payment
    // that would pay an invoice more than that is refused.
    bool insert(EntityPiutang *payment);
    bool updatePiutang(EntityPiutang *payment);
    bool remove(EntityPiutang *payment);
    EntityPiutang *findPiutang(int id);
    QList<EntityPiutang *> searchPiutang(const PiutangFilter &filter);
    // The invoices of the payment's lines brought in line with the stored
    // member payments.
    bool updateInvoice(EntityPiutang *payment);

    // One new payment line per invoice of the member not yet fully paid,
    // each a child of the sales-list row it was read with and owed what its
    // invoice still owes. Only this search's own failure empties it.
    QList<EntityPiutangDetail *> getUnpaidInvoices(EntityMember *member);

    // Agent commission payments. An invoice's commission is paid once: a
    // payment holding an invoice that another payment holds is refused.
    bool insertCommision(EntityKomisiAgen *payment);
    bool updateCommision(EntityKomisiAgen *payment);
    // The payment and its lines in one transaction.
    bool remove(EntityKomisiAgen *payment);
    // Files no error.
    EntityKomisiAgen *findKomisiAgen(int id);
    EntityKomisiAgen *getKomisiAgenByInvoiceId(int invoiceId);
    QList<EntityKomisiAgen *> searchKomisiAgen(const KomisiAgenFilter &filter);
    // The agent's invoices that no commission payment holds yet.
    QList<EntityPenjualanInfo *> searchPendingInvoiceForAgentCommision(int agentId);
    QList<EntityAllKomisiAgen *> searchInvoiceForAgentCommision(const AllKomisiAgenFilter &filter);

    // The sales list and figures. userId -1 counts every user's invoices.
    QList<EntityPenjualanInfo *> searchPenjualan(const PenjualanFilter &filter);
    QList<EntitySalesSummaryInfo *> getDailySales(const QDate &start, const QDate &end, int userId);
    QList<EntitySalesSummaryInfo *> getMonthlySales(const QDate &start, const QDate &end, int userId);
    // The order column and direction must be among the summary's own
    // ("kode", "nama", "item_type", "total_qty", "total_price"; "asc",
    // "desc"); another is refused with an error.
    QList<EntitySoldItem *> getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                         const QString &orderBy, const QString &direction);

protected:
    QString permissionName(int key) const override;

private:
    // The work of each feature, in its feature's folder; they file their
    // errors here.
    SalesMappers m_mappers;
    std::unique_ptr<SalesOrders> m_orders;
    std::unique_ptr<DineInOrders> m_dineInOrders;
    std::unique_ptr<SaleInvoices> m_invoices;
    std::unique_ptr<MemberPaymentLedger> m_memberPayments;
    std::unique_ptr<CommissionPayments> m_commissions;
};

#endif
