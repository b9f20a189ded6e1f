#ifndef DIALOGFILTERJENISITEM_H
#define DIALOGFILTERJENISITEM_H

#include "hyxdialog.h"

#include <QPointer>
#include <QStringList>

class BusinessJenisItem;
class QDialogButtonBox;
class QGridLayout;
class QTableView;
class QWidget;
class TableModelJenisItem;

// Picks the item types a kitchen prints: every item type by name, several
// rows selectable, opened with the kitchen's codes chosen. It stores
// nothing; the kitchen printer form reads the codes of the selected rows
// when OK closed it.
class DialogFilterJenisItem : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogFilterJenisItem(QWidget *parent = nullptr);
    ~DialogFilterJenisItem() override;

    void loadItemTypes();
    // Chooses the rows of the codes, in the order given; unknown codes are
    // passed over.
    void selectCodes(const QStringList &codes);
    // The codes of the selected rows, in the order the selection has them.
    QStringList selectedCodes() const;

    // OK needs a selected row; there is nothing else to check.
    bool validate() override;
    HYXEntity *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;
    HYXEntity *findEntity(const QString &key) override;

protected:
    void retranslate() override;

private:
    QGridLayout *m_layout;
    QTableView *tblJenisItem;
    QDialogButtonBox *buttonBox;
    BusinessJenisItem *m_itemTypes;
    QPointer<TableModelJenisItem> m_model;
};

#endif
