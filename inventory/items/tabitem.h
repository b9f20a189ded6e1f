#ifndef TABITEM_H
#define TABITEM_H

#include "entitylisttab.h"

class BusinessJenisItem;
class QWidget;

namespace Ui {
class TabItem;
}

// The list of every item, filtered by text and item type, with add, edit and
// delete through the item form.
class TabItem : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabItem(QWidget *parent = nullptr);
    ~TabItem() override;

    // Dates by the configured format and money by amount.
    HYXSortFilterProxyModel *createProxyModel() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    void added(HYXDialog *form) override;
    void retranslate() override;

private:
    void fillItemTypes();

    Ui::TabItem *ui;
    BusinessJenisItem *m_typeBusiness;
};

#endif
