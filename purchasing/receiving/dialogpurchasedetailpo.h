#ifndef DIALOGPURCHASEDETAILPO_H
#define DIALOGPURCHASEDETAILPO_H

#include "hyxdialog.h"

#include <QPointer>

class EntityAcquisitionDetail;
class EntityItem;
class PurchaseLineFields;

namespace Ui {
class DialogPurchaseDetailPO;
}

// "Purchase Detail Form": what was received of one line of a purchase
// order, with the quantity ordered beside it, and the unit price and the
// line's discount where they differ from the order's. Writes the figures
// back into the same line; stores nothing.
class DialogPurchaseDetailPO : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogPurchaseDetailPO(QWidget *parent = nullptr);
    ~DialogPurchaseDetailPO() override;

    bool validate() override;
    HYXEntity *getEntity() override;
    // The line stays its owner's: the form only writes into it.
    void setEntity(HYXEntity *entity) override;

protected:
    void retranslate() override;

private:
    Ui::DialogPurchaseDetailPO *ui;
    PurchaseLineFields *m_fields;
    QPointer<EntityAcquisitionDetail> m_line;
    QPointer<EntityItem> m_item;
};

#endif
