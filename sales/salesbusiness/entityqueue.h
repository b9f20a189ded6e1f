#ifndef ENTITYQUEUE_H
#define ENTITYQUEUE_H

#include "hyxentity.h"

#include <QDateTime>
#include <QPointer>

// One row of the kitchen's incoming-orders queue, built in memory and never
// stored: which kind of order, the order itself and when it was taken. The
// row does not own its order.
class EntityQueue : public HYXEntity
{
    Q_OBJECT

public:
    enum QUEUE_STATUS { NEW = 1, READED = 2, CANCELED = 3 };
    Q_ENUM(QUEUE_STATUS)

    // The kinds of order, as the kitchen slips number them.
    enum OrderKind { MakanDitempat = 1, BawaPulang = 2 };

    explicit EntityQueue(QObject *parent = nullptr);

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    HYXEntity *getOrder() const { return m_order; }
    void setOrder(HYXEntity *order) { m_order = order; }
    QDateTime getOrderTime() const { return m_orderTime; }
    void setOrderTime(const QDateTime &time) { m_orderTime = time; }

private:
    int m_type = 0;
    int m_status = NEW;
    // Guarded: the order may be freed first by whoever owns it.
    QPointer<HYXEntity> m_order;
    QDateTime m_orderTime;
};

#endif
