#ifndef TABKARTUSTOK_H
#define TABKARTUSTOK_H

#include "hyxentity.h"
#include "hyxtab.h"

#include <QPointer>

class BusinessInventory;
class BusinessItem;
class ItemTextBox;
class ListPager;
class TableModelKartuStok;
class QWidget;

namespace Ui {
class TabKartuStok;
}

// The stock card of one item over a date range: its movements newest first,
// each with the balance after it, a page at a time (More, or scrolling to
// the end, loads the next), and below the oldest the row the range opens
// with; the opening and closing balances and the count are those of the
// whole range. It only reads.
class TabKartuStok : public HYXTab
{
    Q_OBJECT

public:
    explicit TabKartuStok(QWidget *parent = nullptr);
    ~TabKartuStok() override;

public Q_SLOTS:
    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnRefresh_clicked();
    void on_btnClose_clicked();
    void onItemSelected();

private:
    void showCount();

    Ui::TabKartuStok *ui;
    BusinessItem *m_itemBusiness;
    BusinessInventory *m_business;
    ItemTextBox *m_lookup;
    // Kept by its id: the lookup box frees its items with its next search.
    int m_itemId = HYXEntity::NoValue;
    QPointer<TableModelKartuStok> m_model;
    ListPager *m_pager;
};

#endif
