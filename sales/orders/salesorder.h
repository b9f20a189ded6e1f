#ifndef SALESORDER_H
#define SALESORDER_H

#include "entitymember.h"
#include "hyxentity.h"
#include "orderline.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

// An order of any kind (dine-in, take-away): an optional member, who
// ordered, the date and the status, with its lines. An order is open until
// its status is DONE.
//
// Besides its lines the order keeps the lines taken out of it (an update
// deletes the stored ones; the order owns these and deletes them with
// itself) and, after compareDetails, the new, the updated and the changed
// lines of an edit: what the kitchen slip of an edited order prints. Every
// list getter returns a copy and every setter replaces the whole list; apart
// from the removed lines, the lists only refer to lines owned elsewhere.
// Each kind reads and sets the lists as lines of its own kind.
class SalesOrder : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int Status READ getStatus WRITE setStatus)
    Q_PROPERTY(EntityMember *Member READ getMember WRITE setMember)
    Q_PROPERTY(QString Pemesan READ getPemesan WRITE setPemesan)
    Q_PROPERTY(QDate Tgl READ getTgl WRITE setTgl)

public:
    enum ORDER_STATUS {
        WAITING_FOR_MENU = 1,
        SERVED = 2,
        EMPTY = 3,
        PAID = 4,
        PARTIALY_PAID = 5,
        DONE = 6,
        UNPAID = 7
    };
    Q_ENUM(ORDER_STATUS)

    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    EntityMember *getMember() const { return m_member; }
    void setMember(EntityMember *member) { m_member = member; }
    QString getPemesan() const { return m_pemesan; }
    void setPemesan(const QString &pemesan) { m_pemesan = pemesan; }
    QDate getTgl() const { return m_tgl; }
    void setTgl(const QDate &tgl) { m_tgl = tgl; }

    QList<OrderLine *> lines() const { return m_details; }
    void setLines(const QList<OrderLine *> &lines) { m_details = lines; }
    QList<OrderLine *> deletedLines() const { return m_deletedDetails; }
    // The order takes the lines over.
    void setDeletedLines(const QList<OrderLine *> &lines);

    // Keeps a copy of each current line (item, quantity, note, ids and
    // times), a child of the line it copies, for compareDetails. Appends to
    // what an earlier call kept.
    void saveOriginalDetails();
    // Marks each current line against the copies: a line whose item no copy
    // has is NEW; one whose quantity, or else note, differs from a copy of
    // the same item is UPDATED; others keep their status. Fills the new,
    // updated and changed lists, in line order.
    void compareDetails();
    // The changed list again from the lines' status alone: the NEW and
    // UPDATED lines, in line order.
    void collectChangedDetails();

protected:
    explicit SalesOrder(QObject *parent);

    // The lines of a list as the kind's own lines, and back.
    template<class Line> static QList<Line *> linesAs(const QList<OrderLine *> &lines)
    {
        QList<Line *> typed;
        typed.reserve(lines.size());
        for (OrderLine *line : lines)
            typed.append(static_cast<Line *>(line));
        return typed;
    }
    template<class Line> static QList<OrderLine *> asLines(const QList<Line *> &lines)
    {
        return QList<OrderLine *>(lines.cbegin(), lines.cend());
    }

    QList<OrderLine *> newLines() const { return m_newDetails; }
    void setNewLines(const QList<OrderLine *> &lines) { m_newDetails = lines; }
    QList<OrderLine *> updatedLines() const { return m_updatedDetails; }
    void setUpdatedLines(const QList<OrderLine *> &lines) { m_updatedDetails = lines; }
    QList<OrderLine *> changedLines() const { return m_changedDetails; }
    void setChangedLines(const QList<OrderLine *> &lines) { m_changedDetails = lines; }

private:
    int m_status = EMPTY;
    // Guarded: it may die first with its owner.
    QPointer<EntityMember> m_member;
    QString m_pemesan = QStringLiteral("");
    QDate m_tgl;
    QList<OrderLine *> m_details;
    QList<OrderLine *> m_deletedDetails;
    QList<OrderLine *> m_updatedDetails;
    QList<OrderLine *> m_newDetails;
    QList<OrderLine *> m_changedDetails;
    QList<QPointer<OrderLine>> m_originalDetails;
};

// An order whose lines are of the kind Line: the lists read and set as
// such lines.
template<class Line> class SalesOrderOf : public SalesOrder
{
public:
    QList<Line *> getDetails() const { return linesAs<Line>(lines()); }
    void setDetails(const QList<Line *> &details) { setLines(asLines(details)); }
    QList<Line *> getDeletedDetails() const { return linesAs<Line>(deletedLines()); }
    // The order takes the lines over.
    void setDeletedDetails(const QList<Line *> &details) { setDeletedLines(asLines(details)); }
    QList<Line *> getUpdatedDetails() const { return linesAs<Line>(updatedLines()); }
    void setUpdatedDetails(const QList<Line *> &details) { setUpdatedLines(asLines(details)); }
    QList<Line *> getNewDetails() const { return linesAs<Line>(newLines()); }
    void setNewDetails(const QList<Line *> &details) { setNewLines(asLines(details)); }
    QList<Line *> getChangedDetails() const { return linesAs<Line>(changedLines()); }
    void setChangedDetails(const QList<Line *> &details) { setChangedLines(asLines(details)); }

protected:
    explicit SalesOrderOf(QObject *parent)
        : SalesOrder(parent)
    {
    }
};

#endif
