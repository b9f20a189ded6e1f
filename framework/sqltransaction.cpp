#include "sqltransaction.h"

#include "threadconnection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

namespace {
thread_local int depth = 0;
thread_local bool rollbackOnly = false;
}

bool SqlTransaction::inProgress()
{
    return depth > 0;
}

SqlTransaction::~SqlTransaction()
{
    if (m_active)
        rollback();
}

bool SqlTransaction::begin()
{
    if (m_active)
        return true;
    if (depth == 0) {
        QSqlDatabase db = ThreadConnection::database();
        if (!db.isOpen() || !db.transaction()) {
            m_error = db.lastError().text();
            if (m_error.trimmed().isEmpty())
                m_error = QCoreApplication::translate("SqlTransaction",
                                                      "Could not begin a transaction: the database is not open.");
            return false;
        }
        rollbackOnly = false;
    }
    ++depth;
    m_active = true;
    return true;
}

bool SqlTransaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    if (--depth > 0)
        return !rollbackOnly;
    QSqlDatabase db = ThreadConnection::database();
    if (rollbackOnly) {
        db.rollback();
        rollbackOnly = false;
        m_error = QCoreApplication::translate("SqlTransaction", "The transaction was rolled back.");
        return false;
    }
    if (!db.commit()) {
        m_error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

void SqlTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (--depth > 0) {
        rollbackOnly = true;
        return;
    }
    rollbackOnly = false;
    ThreadConnection::database().rollback();
}
