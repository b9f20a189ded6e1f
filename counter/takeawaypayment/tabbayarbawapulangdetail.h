#ifndef TABBAYARBAWAPULANGDETAIL_H
#define TABBAYARBAWAPULANGDETAIL_H

#include "hyxtab.h"

#include <QList>
#include <QPointer>

class EntityInvoiceDetail;
class HYXTableView;
class TableModelBayarBawaPulangDetail;

namespace Ui {
class TabBayarBawaPulangDetail;
}

// The read-only invoice lines of the take-away payment form with their
// count. The lines are not the list's: it shows them and hands them back.
class TabBayarBawaPulangDetail : public HYXTab
{
    Q_OBJECT

public:
    TabBayarBawaPulangDetail(QWidget *parent, QWidget *nextFocusWidget);
    ~TabBayarBawaPulangDetail() override;

    QList<EntityInvoiceDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityInvoiceDetail *> &details);
    void refresh();

    HYXTableView *grid() const { return m_grid; }

protected:
    void retranslate() override;

private:
    void showCount();
    // Hands the lines back and deletes the model.
    void dropLines(TableModelBayarBawaPulangDetail *model);

    Ui::TabBayarBawaPulangDetail *ui;
    QPointer<QWidget> m_nextFocusWidget;
    HYXTableView *m_grid;
    QPointer<TableModelBayarBawaPulangDetail> m_model;
    QList<EntityInvoiceDetail *> m_details;
};

#endif
