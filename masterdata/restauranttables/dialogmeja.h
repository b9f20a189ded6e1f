#ifndef DIALOGMEJA_H
#define DIALOGMEJA_H

#include "entitymeja.h"
#include "hyxdialog.h"

class BusinessMeja;
class QWidget;

namespace Ui {
class DialogMeja;
}

// Adds or edits one restaurant table. The form stores the table itself when
// it is accepted, so a save that fails leaves it open with what was typed.
class DialogMeja : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogMeja(QWidget *parent = nullptr);
    ~DialogMeja() override;

    void setEntity(HYXEntity *entity) override;
    EntityMeja *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    void checkCode();

    Ui::DialogMeja *ui;
    EntityMeja *m_table = nullptr;
    BusinessMeja *m_business;
};

#endif
