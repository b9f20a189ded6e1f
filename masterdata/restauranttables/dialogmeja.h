#ifndef DIALOGMEJA_H
#define DIALOGMEJA_H

#include "codenameform.h"
#include "entitymeja.h"

class BusinessMeja;
class QWidget;

namespace Ui {
class DialogMeja;
}

// Adds or edits one restaurant table.
class DialogMeja : public CodeNameForm
{
    Q_OBJECT

public:
    explicit DialogMeja(QWidget *parent = nullptr);
    ~DialogMeja() override;

    void setEntity(HYXEntity *entity) override;
    EntityMeja *getEntity() override;

protected:
    Messages messages() const override;
    // A code that could not be looked up is shown in an error box.
    void reportLookupError(const QString &text) override;
    void retranslate() override;

private:
    Ui::DialogMeja *ui;
    EntityMeja *m_table = nullptr;
};

#endif
