#ifndef RUNFAILURES_H
#define RUNFAILURES_H

#include <QString>
#include <QStringList>

// What made the run fail; printed at the end, and the exit code is 1.
inline QStringList failures;

#endif
