#ifndef DIALOGJENISITEM_H
#define DIALOGJENISITEM_H

#include "entityjenisitem.h"
#include "hyxdialog.h"

class BusinessJenisItem;
class QWidget;

namespace Ui {
class DialogJenisItem;
}

// Adds or edits one item type. The form stores the item type itself when it
// is accepted, so a save that fails leaves it open with what was typed.
class DialogJenisItem : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogJenisItem(QWidget *parent = nullptr);
    ~DialogJenisItem() override;

    void setEntity(HYXEntity *entity) override;
    EntityJenisItem *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    void checkCode();

    Ui::DialogJenisItem *ui;
    EntityJenisItem *m_type = nullptr;
    BusinessJenisItem *m_business;
};

#endif
