#ifndef TWOTERMINALS_H
#define TWOTERMINALS_H

#include <QString>

#include <functional>

class QObject;

// Two terminals saving at once on one database: the other terminal is a
// thread with its own connection.
namespace TwoTerminals {

// What the two saves came to.
struct AtOnce
{
    bool theirsStored = false;
    bool theirsCommitted = false;
    bool waitedForTheirs = false;
    QString theirErrors;
};

// The other terminal saves first (theirs, which makes its business objects
// on that thread) and keeps its transaction open until this terminal's save
// (mine, once theirs is stored) waits for it; then it commits. theirEntity
// is the entity theirs stores: it is moved to that thread.
AtOnce saveAtOnce(const std::function<bool(QString *errors)> &theirs, QObject *theirEntity,
                  const std::function<void()> &mine);

}

#endif
