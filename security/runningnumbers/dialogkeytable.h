#ifndef DIALOGKEYTABLE_H
#define DIALOGKEYTABLE_H

#include "hyxdialog.h"

#include <QString>

class EntityKey;
class QLineEdit;
namespace Ui {
class DialogKeyTable;
}

// Edits one running number: its counter, step, width, pattern and
// description; the key name stays. It stores the row itself on OK, so that a
// refused store (typically a number drawn by a sale meanwhile) keeps the form
// open with what was typed, and the stored row in the fields left alone.
class DialogKeyTable : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogKeyTable(QWidget *parent = nullptr);
    ~DialogKeyTable() override;

    bool validate() override;
    void setEntity(HYXEntity *entity) override;
    HYXEntity *getEntity() override;
    bool save() override;

protected:
    void retranslate() override;

private:
    void validateNumber(QLineEdit *edit, const QString &emptyMessage, const QString &invalidMessage);
    void validateText(QLineEdit *edit, const QString &emptyMessage);
    // Refuses a counter whose numbers were already issued.
    void validateCounter();
    void showStoredRow(EntityKey *key);
    void keepLoaded(const EntityKey *key);

    // The row as the form last showed it from the table, to tell what the
    // user changed.
    struct Loaded
    {
        int nextId = 0;
        int incrementBy = 0;
        int noZero = 0;
        QString format;
        QString description;
    };

    Ui::DialogKeyTable *ui;
    EntityKey *m_entity = nullptr;
    Loaded m_loaded;
};

#endif
