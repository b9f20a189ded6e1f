#ifndef TABPAYMENTINVOICE_H
#define TABPAYMENTINVOICE_H

#include "entitypaymentinvoices.h"
#include "itemlinelist.h"

namespace Ui {
class TabPaymentInvoice;
}

// "[F3] Purchase Invoices": the supplier's purchases a payment pays, each
// with its total, what it owes and what this payment pays on it. Pay (F2,
// or a double click) sets the amount paid of the selected lines. The lines
// stay their owner's.
class TabPaymentInvoice : public ItemLineList
{
    Q_OBJECT

public:
    explicit TabPaymentInvoice(QWidget *parent);
    ~TabPaymentInvoice() override;

    QList<EntityPaymentInvoices *> getEntities() const { return typedLines<EntityPaymentInvoices>(lines()); }
    void setEntities(const QList<EntityPaymentInvoices *> &lines)
    {
        setLines(QList<HYXEntity *>(lines.cbegin(), lines.cend()));
    }

public Q_SLOTS:
    void on_pushButton_clicked();

protected:
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
    // A purchase is listed once: nothing is merged.
    QStringList mergedProperties() const override { return {}; }
    QString duplicateQuestion(const QString &) const override { return QString(); }
    // The grid takes the focus with its first line selected.
    void focusInEvent(QFocusEvent *event) override;
    void retranslate() override;

private:
    Ui::TabPaymentInvoice *ui;
};

#endif
