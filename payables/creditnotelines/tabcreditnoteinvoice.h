#ifndef TABCREDITNOTEINVOICE_H
#define TABCREDITNOTEINVOICE_H

#include "entitycreditnotedetail.h"
#include "entitysupplier.h"
#include "itemlinelist.h"

#include <QPointer>

class HYXBusinessLogic;

namespace Ui {
class TabCreditNoteInvoice;
}

// "[F3] From Invoice": the goods a credit note returns against one
// purchase of the supplier. Select Invoice (F12) takes every line of the
// chosen purchase with nothing returned yet; Edit Detail (F2, or a double
// click) sets how many of a line go back; Reset (Del) takes them all off.
// Lines taken off are the deleted lines, so a stored note loses them when
// it is saved. Each asks the note's line grants: adding lines, and deleting
// each line it takes off.
class TabCreditNoteInvoice : public ItemLineList
{
    Q_OBJECT

public:
    TabCreditNoteInvoice(QWidget *parent, QWidget *nextFocusWidget);
    ~TabCreditNoteInvoice() override;

    void setItemBusiness(HYXBusinessLogic *business) { m_itemBusiness = business; }
    HYXBusinessLogic *itemBusiness() const { return m_itemBusiness; }
    // The supplier whose purchases are offered; the lines stay.
    void setSupplier(EntitySupplier *supplier) { m_supplier = supplier; }
    EntitySupplier *getSupplier() const { return m_supplier; }
    // The purchase the lines come from, shown by its number; NoValue for
    // none.
    void setAcquisitionId(int acquisitionId);
    int getAcquisitionId() const { return m_acquisitionId; }
    // The number and the supplier of that purchase (NoValue for none).
    QString purchaseNumber() const;
    int purchaseSupplierId() const { return m_purchaseSupplierId; }
    // Takes every line off and the purchase with them, as Reset does, once
    // the user may delete each line; false (and nothing changes) when not.
    bool takeOffPurchase();

    QList<EntityCreditNoteDetail *> getEntities() const { return typedLines<EntityCreditNoteDetail>(lines()); }
    QList<EntityCreditNoteDetail *> getDeletedEntities() const
    {
        return typedLines<EntityCreditNoteDetail>(deletedLines());
    }
    void setEntities(const QList<EntityCreditNoteDetail *> &lines)
    {
        setLines(QList<HYXEntity *>(lines.cbegin(), lines.cend()));
    }

public Q_SLOTS:
    void on_btnSelectPO_clicked();
    void on_btnUpdateItem_clicked();
    void on_btnDelInvoice_clicked();

protected:
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
    // A purchase's lines are taken as a whole: nothing is merged.
    QStringList mergedProperties() const override { return {}; }
    QString duplicateQuestion(const QString &) const override { return QString(); }
    bool mayEdit(HYXEntity *line) override;
    void retranslate() override;

private:
    // The line grant of the credit note for the line (null: any).
    bool allowed(int permissionKey, HYXEntity *line) const;
    bool mayTakeOffAll() const;

    Ui::TabCreditNoteInvoice *ui;
    HYXBusinessLogic *m_itemBusiness = nullptr;
    QPointer<EntitySupplier> m_supplier;
    int m_acquisitionId = HYXEntity::NoValue;
    int m_purchaseSupplierId = HYXEntity::NoValue;
};

#endif
