#ifndef DIALOGPURCHASEDETAILPO_H
#define DIALOGPURCHASEDETAILPO_H

#include "hyxdialog.h"

#include <QPointer>

#include <optional>

class EntityAcquisitionDetail;
class EntityItem;
class PurchaseLineFields;

namespace Ui {
class DialogPurchaseDetailPO;
}

// "Purchase Detail Form": what was received of one line of a purchase
// order, with what is still to come of it beside it, and the unit price and
// the line's discount where they differ from the order's. Received 0 says
// that nothing of it came this time. Writes the figures back into the same
// line; stores nothing.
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
    // What is still to come of the line's order line, shown as "Ordered" in
    // place of the quantity the line says was ordered; before setEntity.
    void setStillToCome(int quantity) { m_stillToCome = quantity; }

protected:
    void retranslate() override;

private:
    Ui::DialogPurchaseDetailPO *ui;
    PurchaseLineFields *m_fields;
    QPointer<EntityAcquisitionDetail> m_line;
    QPointer<EntityItem> m_item;
    std::optional<int> m_stillToCome;
};

#endif
