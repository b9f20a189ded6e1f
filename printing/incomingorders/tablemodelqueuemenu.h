#ifndef TABLEMODELQUEUEMENU_H
#define TABLEMODELQUEUEMENU_H

#include "appentitymodel.h"

#include <QList>

// The lines of the order chosen in the queue, with their kitchen status and
// how long ago each was entered and changed. The lines stay their order's:
// the model never deletes them.
class TableModelQueueMenu : public AppEntityModel
{
    Q_OBJECT

public:
    // kind: 1 dine-in lines, 2 take-away lines.
    TableModelQueueMenu(const QList<HYXEntity *> &lines, int kind, QObject *parent);
    ~TableModelQueueMenu() override;

    int kind() const { return m_kind; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_kind;
};

#endif
