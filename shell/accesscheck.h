#ifndef ACCESSCHECK_H
#define ACCESSCHECK_H

#include <QString>

#include <functional>

class HYXEntity;

// The one way a screen asks for a grant. The check itself lives in the
// security module, above the shell; that module sets the hook when it
// registers itself. It answers whether the logged-in user holds the
// permission and tells the user when not. Without a hook every guarded
// action is refused.
class AccessCheck
{
public:
    using Hook = std::function<bool(const QString &businessName, int permissionKey, HYXEntity *record)>;

    static void setHook(const Hook &hook);
    // Whether the user may act with the permission of the business; with a
    // record, on that record: an OWNER grant allows only the records the
    // user created (no record stands for a new one).
    static bool allows(const QString &businessName, int permissionKey, HYXEntity *record = nullptr);

private:
    static Hook &hook();
};

#endif
