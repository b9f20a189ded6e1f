#ifndef STALESAVETEXT_H
#define STALESAVETEXT_H

#include <QCoreApplication>
#include <QString>

class QDateTime;

// What a save says when another save changed its row since it was read: who
// changed it, by the name the program calls that user by, and when. Forms
// show it as their business objects file it.
class StaleSaveText
{
    Q_DECLARE_TR_FUNCTIONS(StaleSaveText)

public:
    // updatedBy: the row's updatedby (a user id; null, -9999 or an id no
    // user has any more leaves the name out).
    static QString of(int updatedBy, const QDateTime &updatedTime);

private:
    // The user's name, or empty when there is none to read.
    static QString userName(int userId);
};

#endif
