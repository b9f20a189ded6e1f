#ifndef PURCHASELINELIST_H
#define PURCHASELINELIST_H

#include "itemlinelist.h"
#include "purchaselineroles.h"

class HYXBusinessLogic;

namespace Ui {
class PurchaseLineList;
}

// The line page of a purchasing document: Add (F12) opens the line form
// again and again until it is cancelled, Edit (F2, or a double click)
// changes the selected lines, Delete (Del) moves them to the removed lines.
// Each action asks the document's line grant first (an OWNER grant: the
// user's own stored lines only). A picked duplicate hands on its price,
// quantity, discount and total.
class PurchaseLineList : public ItemLineList
{
    Q_OBJECT

public:
    ~PurchaseLineList() override;

    // The item business object the line forms look items up in.
    void setBusinessItem(HYXBusinessLogic *itemBusiness) { m_itemBusiness = itemBusiness; }
    HYXBusinessLogic *getBusinessItem() const { return m_itemBusiness; }

public Q_SLOTS:
    void on_btnAddItem_clicked();
    void on_btnUpdateItem_clicked();
    void on_btnDelItem_clicked();

protected:
    // The permission keys of the document's business object for adding,
    // changing and deleting a line.
    struct LineGrants
    {
        int add = 0;
        int edit = 0;
        int remove = 0;
    };

    PurchaseLineList(QWidget *parent, QWidget *nextFocusWidget, HYXBusinessLogic *business, const LineGrants &grants,
                     const PurchaseLineRoles &roles);

    // A new line form; itemBusiness is null for a line being changed.
    virtual HYXDialog *createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness) = 0;

    QStringList mergedProperties() const override;
    QString duplicateQuestion(const QString &itemName) const override;
    bool mayAdd() override;
    bool mayEdit(HYXEntity *line) override;
    bool mayDelete(HYXEntity *line) override;
    void retranslate() override;

private:
    Ui::PurchaseLineList *ui;
    HYXBusinessLogic *m_business;
    HYXBusinessLogic *m_itemBusiness = nullptr;
    LineGrants m_grants;
    PurchaseLineRoles m_roles;
};

// The page over lines of the class Line.
template<class Line> class PurchaseLineListOf : public PurchaseLineList
{
public:
    QList<Line *> getDetails() const { return typedLines<Line>(lines()); }
    void setDetails(const QList<Line *> &details) { setLines(QList<HYXEntity *>(details.cbegin(), details.cend())); }
    QList<Line *> getDeletedDetails() const { return typedLines<Line>(deletedLines()); }

protected:
    using PurchaseLineList::PurchaseLineList;
};

#endif
