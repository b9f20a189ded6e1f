#ifndef ITEMCODES_H
#define ITEMCODES_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class EntityItem;

// The codes that refusals name items by. A line given without a form may
// carry only its item's id: its item is named by the stored item's code all
// the same, the codes missing of every item given read in one statement, and
// only once a message needs one.
class ItemCodes
{
public:
    explicit ItemCodes(const QList<const EntityItem *> &items);

    // The item's code: the one it carries, else the stored item's; empty for
    // no item, an id of no item, or a read that failed.
    QString codeOf(const EntityItem *item) const;
    // The messages check gives for a line of the item, named by its code:
    // by the stored code when the line fails and its item carries none.
    QStringList messages(const EntityItem *item, const std::function<QStringList(const QString &code)> &check) const;

private:
    void readMissing() const;

    QList<int> m_missing;
    mutable bool m_read = false;
    mutable QHash<int, QString> m_codes;
};

#endif
