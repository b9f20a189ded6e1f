#ifndef CREATEDDATABASE_H
#define CREATEDDATABASE_H

#include <QObject>
#include <QString>

#include <functional>

class QPlainTextEdit;
class QProcess;
class QWidget;

// The database that createdb made for a restore, held by that restore's
// process: when the restore fails, the database is dropped again (dropdb),
// so nothing of the failed restore is left and a retry can create it anew.
// A database the restore did not create is never dropped.
class CreatedDatabase : public QObject
{
    Q_OBJECT

public:
    // Belongs to the createdb run until the restore that follows it takes it.
    CreatedDatabase(QProcess *run, const QString &host, int port, const QString &user, const QString &password,
                    const QString &databaseName);

    // Hands the database from the createdb run to the restore that follows.
    static void passOn(QProcess *createRun, QProcess *restoreRun);

    // After a failed restore: drops the database the run created, if any,
    // with its start and its outcome written to the box; it then belongs to
    // the window, whose end stops it. done runs when nothing is left to wait
    // for, whether there was a database to drop or not.
    static void dropAfterFailure(QProcess *restoreRun, QWidget *window, QPlainTextEdit *box,
                                 const std::function<void()> &done = {});

private:
    static CreatedDatabase *of(QProcess *run);
    void drop(QPlainTextEdit *box, const std::function<void()> &done);

    QString m_host;
    int m_port = 0;
    QString m_user;
    QString m_password;
    QString m_databaseName;
};

#endif
