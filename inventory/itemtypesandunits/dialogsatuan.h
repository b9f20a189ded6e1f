#ifndef DIALOGSATUAN_H
#define DIALOGSATUAN_H

#include "codenameform.h"
#include "entitysatuan.h"

class BusinessSatuan;
class QWidget;

namespace Ui {
class DialogSatuan;
}

// Adds or edits one unit. Only the form keeps unit codes apart; the table
// allows a code twice.
class DialogSatuan : public CodeNameForm
{
    Q_OBJECT

public:
    explicit DialogSatuan(QWidget *parent = nullptr);
    ~DialogSatuan() override;

    void setEntity(HYXEntity *entity) override;
    EntitySatuan *getEntity() override;
    // The name first, then the code.
    bool validate() override;

protected:
    Messages messages() const override;
    void retranslate() override;

private:
    Ui::DialogSatuan *ui;
    EntitySatuan *m_unit = nullptr;
};

#endif
