#ifndef DIALOGSATUAN_H
#define DIALOGSATUAN_H

#include "entitysatuan.h"
#include "hyxdialog.h"

class BusinessSatuan;
class QWidget;

namespace Ui {
class DialogSatuan;
}

// Adds or edits one unit. The form stores the unit itself when it
// is accepted, so a save that fails leaves it open with what was typed.
class DialogSatuan : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogSatuan(QWidget *parent = nullptr);
    ~DialogSatuan() override;

    void setEntity(HYXEntity *entity) override;
    EntitySatuan *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    void checkCode();

    Ui::DialogSatuan *ui;
    EntitySatuan *m_unit = nullptr;
    BusinessSatuan *m_business;
};

#endif
