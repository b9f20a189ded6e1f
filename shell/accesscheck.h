#ifndef ACCESSCHECK_H
#define ACCESSCHECK_H

#include <QString>

#include <functional>

// The access check lives in the security module, above the shell; that module
// fills this in when it registers itself. It answers whether the logged-in
// user holds the permission and tells the user when not. Left empty, the
// shell refuses every guarded action.
struct AccessCheck
{
    static std::function<bool(const QString &businessName, int permissionKey)> check;
};

#endif
