#ifndef DIALOGBAYARBAWAPULANG_H
#define DIALOGBAYARBAWAPULANG_H

#include "countersaledialog.h"

#include <QList>
#include <QPointer>

#include <memory>

class BusinessMember;
class BusinessPenjualan;
class EntityBawaPulang;
class EntityBawaPulangDetail;
class EntityInvoiceBawaPulang;
class EntityInvoiceDetail;
class EntityMember;
class MemberTextBox;
class SaleRecord;
class TabBayarBawaPulangDetail;

namespace Ui {
class DialogBayarBawaPulang;
}

// The cashier's payment of one take-away order: the order's lines as
// invoice lines, discount, tax and service, what was paid and into which
// cash account. It stores the order's one invoice itself (a new one, or the
// one the order has), prints the bill on request and offers to close a
// fully paid order; Done closes an order that already has an invoice.
//
// Ownership: the order given to loadOrder stays the caller's and must
// outlive the form. The invoice (the order's stored one, or the new one
// getEntity makes) and the invoice lines are the form's.
class DialogBayarBawaPulang : public CounterSaleDialog
{
    Q_OBJECT

public:
    explicit DialogBayarBawaPulang(QWidget *parent = nullptr);
    ~DialogBayarBawaPulang() override;

    // Opens a stored take-away sale (the editor of its kind in SaleEditors)
    // through its order, read again; the form finds the order's invoice and
    // stores it itself.
    static void editStoredSale(std::unique_ptr<SaleRecord> sale, QWidget *parent);

    // Fills the form from the order and from its invoice if it has one.
    void loadOrder(EntityBawaPulang *order);

    HYXEntity *getEntity() override;
    // The form shows an order (loadOrder), never a given record: the
    // entity is left untouched and stays the caller's.
    void setEntity(HYXEntity *entity) override;
    bool save() override;

    void calculateSubtotal();

public Q_SLOTS:
    void on_btnPrint_clicked();
    void on_btnFinish_clicked();
    void onMemberSelected();

protected:
    bool showsStoredSale() const override { return m_invoice; }
    bool hasLines() const override;
    void retranslate() override;

private:
    // One invoice line per order line, children of the form.
    QList<EntityInvoiceDetail *> toInvoiceDetails(const QList<EntityBawaPulangDetail *> &lines);
    void showMember();
    void showGuest(const QString &name);
    // True while the form holds an invoice that is stored.
    bool holdsStoredInvoice() const;
    void print(int invoiceId);
    void offerToClose();

    Ui::DialogBayarBawaPulang *ui;
    BusinessMember *m_memberBusiness;
    BusinessPenjualan *m_sales;
    MemberTextBox *m_memberBox;
    TabBayarBawaPulangDetail *m_lines;
    QPointer<EntityBawaPulang> m_order;
    EntityInvoiceBawaPulang *m_invoice = nullptr;
    QPointer<EntityMember> m_member;
    bool m_print = false;
};

#endif
