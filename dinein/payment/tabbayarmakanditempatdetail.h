#ifndef TABBAYARMAKANDITEMPATDETAIL_H
#define TABBAYARMAKANDITEMPATDETAIL_H

#include "apptab.h"

#include <QList>
#include <QPointer>

class EntityInvoiceDetail;
class QTableView;
class TableModelBayarMakanDitempatDetail;

namespace Ui {
class TabBayarMakanDitempatDetail;
}

// The line grid of the dine-in payment form, with the buttons that move
// units of a line into a split group and back. The lines stay the form's;
// the tab only shows and changes them.
class TabBayarMakanDitempatDetail : public AppTab
{
    Q_OBJECT

public:
    // Tab in the grid moves the focus to nextFocus.
    TabBayarMakanDitempatDetail(QWidget *parent, QWidget *nextFocus);
    ~TabBayarMakanDitempatDetail() override;

    QList<EntityInvoiceDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityInvoiceDetail *> &details);
    QTableView *table() const;

Q_SIGNALS:
    void ItemAdded();
    void SplitInvoice();

public Q_SLOTS:
    void refresh();
    void on_cbShowSplit_clicked();
    void on_btnSplit_clicked();
    void on_btnDelSplit_clicked();
    void on_btnProcessSplit_clicked();

protected:
    void retranslate() override;

private:
    QList<EntityInvoiceDetail *> selectedLines() const;

    Ui::TabBayarMakanDitempatDetail *ui;
    QList<EntityInvoiceDetail *> m_details;
    QPointer<TableModelBayarMakanDitempatDetail> m_model;
    bool m_showSplit = false;
};

#endif
