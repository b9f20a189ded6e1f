#ifndef ENTITYLOOKUPBOX_H
#define ENTITYLOOKUPBOX_H

#include "hyxtextboxextender.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class HYXBusinessLogic;
class HYXEntity;
class QLineEdit;

// A lookup box over records: it owns the records of its last search (the
// next search and its own end free them) and writes the chosen record's
// first cell back. A failed search just shows no rows; its error does not
// linger with the business object. Subclasses say how to search and what a
// cell shows.
class EntityLookupBox : public HYXTextBoxExtender
{
    Q_OBJECT

public:
    EntityLookupBox(QLineEdit *lineEdit, HYXBusinessLogic *business);
    ~EntityLookupBox() override;

    void search(const QString &text) override;
    QVariant itemData(int row, int column) override;
    QString selectedText() override;
    // The chosen record, owned by the box until the next search; null when
    // none was chosen.
    HYXEntity *selectedEntity() const;

protected:
    // The records that match the text, owned by the caller.
    virtual QList<HYXEntity *> findRows(const QString &text) = 0;
    // What a cell shows; the first cell is the record's code.
    virtual QString cellText(const HYXEntity *row, int column) const = 0;
    int rowOfCode(const QString &code) override;

private:
    void dropRows();
    // The records that match the text in place of those of the last search.
    void loadRows(const QString &text);

    QList<QPointer<HYXEntity>> m_rows;
};

#endif
