#ifndef ACCESSCHECK_H
#define ACCESSCHECK_H

#include <QString>

#include <functional>

class HYXEntity;

// The access check lives in the security module, above the shell; that module
// fills this in when it registers itself. It answers whether the logged-in
// user holds the permission and tells the user when not. Left empty, the
// shell refuses every guarded action.
struct AccessCheck
{
    static std::function<bool(const QString &businessName, int permissionKey)> check;
    // The same for one record: an OWNER grant allows only the records the
    // user created (a null record stands for a new one).
    static std::function<bool(const QString &businessName, int permissionKey, HYXEntity *record)> checkRecord;
};

#endif
