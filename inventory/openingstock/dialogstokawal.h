#ifndef DIALOGSTOKAWAL_H
#define DIALOGSTOKAWAL_H

#include "entitystokawal.h"
#include "hyxdialog.h"

class BusinessItem;
class BusinessStokAwal;
class QWidget;

namespace Ui {
class DialogStokAwal;
}

// Edits the opening quantity and unit cost of one item. The form stores the
// row itself when it is accepted, so a save that fails leaves it open with
// what was typed.
class DialogStokAwal : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogStokAwal(QWidget *parent = nullptr);
    ~DialogStokAwal() override;

    bool validate() override;
    // The unit cost it sets belongs to the form: save the row before the
    // form goes.
    EntityStokAwal *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void retranslate() override;

private:
    Ui::DialogStokAwal *ui;
    BusinessItem *m_itemBusiness;
    BusinessStokAwal *m_business;
    EntityStokAwal *m_row = nullptr;
};

#endif
