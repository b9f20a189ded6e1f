#ifndef COUNTERSALEDIALOG_H
#define COUNTERSALEDIALOG_H

#include "hyxbusinesslogic.h"
#include "hyxdialog.h"
#include "salepaymentfields.h"

#include <QList>
#include <QString>

class CashAccountChoice;
class Invoice;
class QDateEdit;
class QPlainTextEdit;
class EntityInvoiceDetail;
class EntityItem;
class Money;
class QLabel;
class QLineEdit;
class QShowEvent;
class QTabWidget;

// Base of the counter sale forms (fast food, take-away payment): their
// lines on the tab "[F3] Menu", the payment block under them and the cash
// account, with the keys F3 (the lines), F9 (amount paid) and F10 (other
// credit). A new sale starts with the cash-on-hand account; showing the
// form again keeps the account the cashier chose. The guest's name is
// checked against what the invoice can hold.
class CounterSaleDialog : public HYXDialog
{
    Q_OBJECT

public:
    // "Add one or more menu" without lines, the payment figures that make
    // no sense, the cash account's messages and a guest's name longer than
    // the invoice keeps.
    bool validate() override;
    // The totals from the fields as they are.
    void recalculate();

public Q_SLOTS:
    void on_txtDiscPerc_editingFinished();
    void on_txtDiscount_editingFinished();
    void on_txtTaxPerc_editingFinished();
    void on_txtTax_editingFinished();
    void on_txtServicePerc_editingFinished();
    void on_txtService_editingFinished();
    void on_txtPaid_textChanged(const QString &text);
    void on_txtCredit_textChanged(const QString &text);
    void onCashAccountSelected();
    // The lines take the focus and their tab is shown.
    void onTabItemSelected();

protected:
    struct Widgets
    {
        SalePaymentFields::Widgets payment;
        QLineEdit *cashAccount = nullptr;
        QLabel *cashAccountName = nullptr;
        QTabWidget *tabs = nullptr;
        // The line list, put on the tab, and the widget in it F3 focuses.
        QWidget *lines = nullptr;
        QWidget *linesFocus = nullptr;
        QLineEdit *guestName = nullptr;
        QDateEdit *date = nullptr;
        QPlainTextEdit *notes = nullptr;
    };

    explicit CounterSaleDialog(QWidget *parent);

    // The widgets of a counter sale form, which share their names.
    template<class Form> static Widgets widgetsOf(Form *ui, QWidget *lines, QWidget *linesFocus)
    {
        return {{ui->txtSubTotal, ui->txtDiscPerc, ui->txtDiscount, ui->txtTaxPerc, ui->txtTax, ui->txtServicePerc,
                 ui->txtService, ui->txtGrandTotal, ui->txtGrandTotal_2, ui->txtPaid, ui->txtCredit, ui->txtNetDue,
                 ui->lblNetDue},
                ui->txtCashAccount,
                ui->lblCashAccount,
                ui->tabDetail,
                lines,
                linesFocus,
                ui->txtNamaPelanggan,
                ui->datePay,
                ui->txtNotes};
    }

    // The form calls it once, after its setupUi and its line list.
    void setUpSale(const Widgets &widgets);

    SalePaymentFields *payment() const { return m_payment; }
    CashAccountChoice *cashAccount() const { return m_cashAccount; }

    // A stored sale's header into the form: date, figures, note and cash
    // account.
    void showHeader(const Invoice *header);
    // The form into the header: date, figures, note and the account that
    // validate() accepted.
    void writeHeader(Invoice *header) const;

    virtual bool hasLines() const = 0;
    // True while the form shows a stored sale, which keeps its account.
    virtual bool showsStoredSale() const = 0;

    void showEvent(QShowEvent *event) override;
    // The texts the form set itself; the form's own texts come first.
    void retranslate() override;

    // An invoice line of a form line: the same item, quantity and unit
    // price, its total anew as price x quantity; a child of the form.
    template<class Line> Line *copyLine(EntityItem *item, int qty, Money *priceEach)
    {
        auto *line = new Line(this);
        line->setItem(item);
        line->setQty(qty);
        line->setPriceEach(priceEach);
        line->setTotal(totalOf(priceEach, qty, line));
        return line;
    }

private:
    static Money *totalOf(Money *priceEach, int qty, QObject *owner);

    Widgets m_widgets;
    SalePaymentFields *m_payment = nullptr;
    CashAccountChoice *m_cashAccount = nullptr;
    // The default account is offered once.
    bool m_accountOffered = false;
};

#endif
