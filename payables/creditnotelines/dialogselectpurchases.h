#ifndef DIALOGSELECTPURCHASES_H
#define DIALOGSELECTPURCHASES_H

#include "hyxdialog.h"

class EntitySupplier;
class QDialogButtonBox;
class QTabWidget;
class TabSelectPurchases;

// "Select Purchases": picks one purchase of the supplier. getEntity is the
// purchase selected, the list's own, which goes with the dialog.
class DialogSelectPurchases : public HYXDialog
{
    Q_OBJECT

public:
    DialogSelectPurchases(QWidget *parent, EntitySupplier *supplier);

    bool validate() override { return true; }
    HYXEntity *getEntity() override;
    // The picker edits nothing: an entity handed in is dropped.
    void setEntity(HYXEntity *entity) override;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    QTabWidget *m_tabs;
    QDialogButtonBox *m_buttons;
    TabSelectPurchases *m_page;
};

#endif
