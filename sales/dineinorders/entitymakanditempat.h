#ifndef ENTITYMAKANDITEMPAT_H
#define ENTITYMAKANDITEMPAT_H

#include "entitymakanditempatdetail.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "hyxentity.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

// A dine-in order on a restaurant table: the table, an optional member, who
// ordered, the date, the status and the trail of tables it moved from, with
// its menu lines. An order is open until its status is DONE.
//
// Besides its lines the order keeps the lines taken out of it (an update
// deletes the stored ones; the order owns these and deletes them with
// itself) and, after compareDetails, the new, the updated and the changed
// lines of an edit: what the kitchen slip of an edited order prints. Every
// list getter returns a copy and every setter replaces the whole list; apart
// from the removed lines, the lists only refer to lines owned elsewhere.
class EntityMakanDitempat : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int Status READ getStatus WRITE setStatus)
    Q_PROPERTY(EntityMember *Member READ getMember WRITE setMember)
    Q_PROPERTY(EntityMeja *Meja READ getMeja WRITE setMeja)
    Q_PROPERTY(QString Pemesan READ getPemesan WRITE setPemesan)
    Q_PROPERTY(QDate Tgl READ getTgl WRITE setTgl)
    Q_PROPERTY(QString PindahMeja READ getPindahMeja WRITE setPindahMeja)

public:
    enum MAKAN_DITEMPAT_STATUS {
        WAITING_FOR_MENU = 1,
        SERVED = 2,
        EMPTY = 3,
        PAID = 4,
        PARTIALY_PAID = 5,
        DONE = 6,
        UNPAID = 7
    };
    Q_ENUM(MAKAN_DITEMPAT_STATUS)

    Q_INVOKABLE explicit EntityMakanDitempat(QObject *parent = nullptr);

    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    EntityMember *getMember() const { return m_member; }
    void setMember(EntityMember *member) { m_member = member; }
    EntityMeja *getMeja() const { return m_meja; }
    void setMeja(EntityMeja *meja) { m_meja = meja; }
    QString getPemesan() const { return m_pemesan; }
    void setPemesan(const QString &pemesan) { m_pemesan = pemesan; }
    QDate getTgl() const { return m_tgl; }
    void setTgl(const QDate &tgl) { m_tgl = tgl; }
    QString getPindahMeja() const { return m_pindahMeja; }
    void setPindahMeja(const QString &trail) { m_pindahMeja = trail; }

    QList<EntityMakanDitempatDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityMakanDitempatDetail *> &details) { m_details = details; }
    QList<EntityMakanDitempatDetail *> getDeletedDetails() const { return m_deletedDetails; }
    // The order takes the lines over.
    void setDeletedDetails(const QList<EntityMakanDitempatDetail *> &details);
    QList<EntityMakanDitempatDetail *> getUpdatedDetails() const { return m_updatedDetails; }
    void setUpdatedDetails(const QList<EntityMakanDitempatDetail *> &details) { m_updatedDetails = details; }
    QList<EntityMakanDitempatDetail *> getNewDetails() const { return m_newDetails; }
    void setNewDetails(const QList<EntityMakanDitempatDetail *> &details) { m_newDetails = details; }
    QList<EntityMakanDitempatDetail *> getChangedDetails() const { return m_changedDetails; }
    void setChangedDetails(const QList<EntityMakanDitempatDetail *> &details) { m_changedDetails = details; }

    // Keeps a copy of each current line (item, quantity, note, ids and
    // times), a child of the line it copies, for compareDetails. Appends to
    // what an earlier call kept.
    void saveOriginalDetails();
    // Marks each current line against the copies: a line whose item no copy
    // has is NEW; one whose quantity, or else note, differs from a copy of
    // the same item is UPDATED; others keep their status. Fills the new,
    // updated and changed lists.
    void compareDetails();

private:
    int m_status = EMPTY;
    // Guarded: each may die first with its owner.
    QPointer<EntityMember> m_member;
    QPointer<EntityMeja> m_meja;
    QString m_pemesan = QStringLiteral("");
    QDate m_tgl;
    QString m_pindahMeja = QStringLiteral("");
    QList<EntityMakanDitempatDetail *> m_details;
    QList<EntityMakanDitempatDetail *> m_deletedDetails;
    QList<EntityMakanDitempatDetail *> m_updatedDetails;
    QList<EntityMakanDitempatDetail *> m_newDetails;
    QList<EntityMakanDitempatDetail *> m_changedDetails;
    QList<QPointer<EntityMakanDitempatDetail>> m_originalDetails;
};

#endif
