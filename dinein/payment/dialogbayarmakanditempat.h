#ifndef DIALOGBAYARMAKANDITEMPAT_H
#define DIALOGBAYARMAKANDITEMPAT_H

#include "entityinvoicemakanditempat.h"
#include "hyxdialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class AgentTextBox;
class BusinessAgent;
class BusinessEmployee;
class BusinessMeja;
class BusinessMember;
class BusinessPenjualan;
class CashAccountChoice;
class EmployeeTextBox;
class EntityAgent;
class EntityEmployee;
class EntityInvoiceDetail;
class EntityMakanDitempat;
class EntityMeja;
class EntityMember;
class HYXBusinessLogic;
class MemberTextBox;
class QLineEdit;
class QShowEvent;
class SalePaymentFields;
class SaleRecord;
class TabBayarMakanDitempatDetail;
class TableTextBox;

namespace Ui {
class DialogBayarMakanDitempat;
}

// The cashier bills one dine-in order here: its lines, discount, tax and
// service, what the customer pays and the cash account it goes into. The
// form stores the invoice itself when it is accepted, may print the bill,
// and ends the table once the order is paid. Units of lines may be moved
// into split groups, each billed on an invoice of its own.
//
// Ownership: the order given to loadOrder stays the caller's. The invoice
// the form edits (loaded, built by getEntity or read back after a save) is
// the form's, and so are the lines it builds and whatever records it copied
// from the lookup boxes.
class DialogBayarMakanDitempat : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogBayarMakanDitempat(QWidget *parent = nullptr);
    ~DialogBayarMakanDitempat() override;

    // Opens a stored dine-in sale (the editor of its kind in SaleEditors):
    // the form takes the sale over and stores the changes itself.
    static void editStoredSale(std::unique_ptr<SaleRecord> sale, QWidget *parent);

    // False only when the cashier cancelled the choice among several
    // invoices, or when nothing of the order is left to bill; the form is
    // then not to be shown.
    bool loadOrder(EntityMakanDitempat *order);
    // Prepares the form to bill one split group: the group's lines become
    // a new invoice of the order. The lines become the form's.
    void loadSplit(EntityMakanDitempat *order, const QList<EntityInvoiceDetail *> &lines, const QString &titleSuffix);

    void calculateSubtotal();
    void recalculate();
    bool saveInvoice();
    void processSplit();

    bool validate() override;
    EntityInvoiceMakanDitempat *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

    // Whether the form stored an invoice (as loaded or by a save).
    bool hasStoredInvoice() const;
    TabBayarMakanDitempatDetail *detailTab() const { return m_tab; }

public Q_SLOTS:
    void onTableSelected();
    void onMemberSelected();
    void onAgentSelected();
    void onEmployeeSelected();
    void onItemAdded();
    void onTabItemSelected();
    void on_txtDiscPerc_editingFinished();
    void on_txtTaxPerc_editingFinished();
    void on_txtServicePerc_editingFinished();
    void on_txtDiscount_editingFinished();
    void on_txtTax_editingFinished();
    void on_txtService_editingFinished();
    void on_txtPaid_textChanged(const QString &text);
    void on_txtCredit_textChanged(const QString &text);
    void on_btnPrintBill_clicked();
    void on_btnFinish_clicked();
    void getSplitInvoices();
    void onSplitInvoice();

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    // The order's lines as new lines of the form, less the units the
    // billed invoices hold.
    QList<EntityInvoiceDetail *> linesOfOrder(EntityMakanDitempat *order,
                                              const QList<EntityInvoiceMakanDitempat *> &billed);
    // The units of the form's order that the bill lacks join its lines.
    void addUnbilledUnits(EntityInvoiceMakanDitempat *bill);
    void startNewInvoice(EntityMakanDitempat *order, const QList<EntityInvoiceDetail *> &lines);
    // Table, member and guest name from the order.
    void showOrderParties(bool applyMemberDiscount);
    void clearSplitGroups();
    // Bills one split group in a form of its own; the units of a group that
    // ends up on no invoice go back onto this form's invoice (true when they
    // did).
    bool billSplitGroup(int orderId, const QString &group);
    bool returnToInvoice(QList<EntityInvoiceDetail *> &lines);
    // Shows the sales business object's collected errors, if any.
    bool showSalesErrors();
    // The totals follow an amount while it is typed.
    void recalculateWhileTyping();

    Ui::DialogBayarMakanDitempat *ui;
    BusinessMeja *m_mejaBusiness;
    BusinessMember *m_memberBusiness;
    BusinessAgent *m_agentBusiness;
    BusinessEmployee *m_employeeBusiness;
    BusinessPenjualan *m_sales;
    TableTextBox *m_tableLookup;
    MemberTextBox *m_memberLookup;
    AgentTextBox *m_agentLookup;
    EmployeeTextBox *m_employeeLookup;
    CashAccountChoice *m_cashAccount;
    SalePaymentFields *m_fields;
    TabBayarMakanDitempatDetail *m_tab;

    EntityInvoiceMakanDitempat *m_invoice = nullptr;
    QPointer<EntityMakanDitempat> m_order;
    QPointer<EntityMeja> m_meja;
    QPointer<EntityMember> m_member;
    QPointer<EntityAgent> m_agent;
    QPointer<EntityEmployee> m_employee;

    bool m_printRemembered = false;
    QMap<QString, QList<EntityInvoiceDetail *>> m_splitGroups;
    QStringList m_splitGroupNames;
    bool m_splitForm = false;
    // Set while the split saves the current invoice.
    bool m_splitting = false;
    QString m_titleSuffix;
    // Whether the net due was shown, so a language change shows it again.
    bool m_totalsShown = false;
};

#endif
