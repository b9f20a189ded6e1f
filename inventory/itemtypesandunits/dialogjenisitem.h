/*
 * Declares the item-type form: a CodeNameForm that keeps one EntityJenisItem in m_type, filled by
 * setEntity or created by the first getEntity.
 */
#ifndef DIALOGJENISITEM_H
#define DIALOGJENISITEM_H

#include "codenameform.h"
#include "entityjenisitem.h"

class BusinessJenisItem;
class QWidget;

namespace Ui {
class DialogJenisItem;
}

// Adds or edits one item type.
class DialogJenisItem : public CodeNameForm
{
    Q_OBJECT

public:
    explicit DialogJenisItem(QWidget *parent = nullptr);
    ~DialogJenisItem() override;

    void setEntity(HYXEntity *entity) override;
    EntityJenisItem *getEntity() override;

protected:
    Messages messages() const override;
    void retranslate() override;

private:
    Ui::DialogJenisItem *ui;
    // m_type is null until setEntity or getEntity provides a record.
    EntityJenisItem *m_type = nullptr;
};

#endif
