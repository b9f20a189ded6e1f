#ifndef DIALOGUSERACCESS_H
#define DIALOGUSERACCESS_H

#include "hyxdialog.h"

class EntityAccess;
namespace Ui {
class DialogUserAccess;
}

// Edits the grant of one group on one permission. It stores the grant itself
// on OK, so that a refused store keeps the form open with the user's choice.
class DialogUserAccess : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogUserAccess(QWidget *parent = nullptr);
    ~DialogUserAccess() override;

    bool validate() override;
    void setEntity(HYXEntity *entity) override;
    HYXEntity *getEntity() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    Ui::DialogUserAccess *ui;
    EntityAccess *m_entity = nullptr;
};

#endif
