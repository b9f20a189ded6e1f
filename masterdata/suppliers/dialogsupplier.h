#ifndef DIALOGSUPPLIER_H
#define DIALOGSUPPLIER_H

#include "contactfields.h"
#include "hyxdialog.h"

#include <memory>

class BusinessSupplier;
class EntitySupplier;
class QWidget;

namespace Ui {
class DialogSupplier;
}

// Adds or edits one supplier. The form stores the supplier itself on Save, so a
// save that fails leaves it open with what was typed.
class DialogSupplier : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogSupplier(QWidget *parent = nullptr);
    ~DialogSupplier() override;

    bool validate() override;
    HYXEntity *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void retranslate() override;

private:
    Ui::DialogSupplier *ui;
    std::unique_ptr<ContactFields> m_contact;
    EntitySupplier *m_supplier = nullptr;
    bool m_editing = false;
    BusinessSupplier *m_business;
};

#endif
