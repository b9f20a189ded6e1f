#ifndef RECORDACCESS_H
#define RECORDACCESS_H

#include <QCoreApplication>

#include <memory>

class HYXBusinessLogic;
class HYXEntity;
class QWidget;

// Loads a record chosen on a list screen by its id and asks the access check
// (AccessCheck::checkRecord) with it, so that an OWNER grant covers only the
// user's own records. The caller owns the record. Tells
// the user when the record is gone meanwhile. Null when the action must not
// go on (the refusal has been shown).
class RecordAccess
{
    Q_DECLARE_TR_FUNCTIONS(RecordAccess)

public:
    static std::unique_ptr<HYXEntity> load(QWidget *parent, HYXBusinessLogic *business, int permissionKey, int id);

    template<class T>
    static std::unique_ptr<T> load(QWidget *parent, HYXBusinessLogic *business, int permissionKey, int id)
    {
        std::unique_ptr<HYXEntity> entity = load(parent, business, permissionKey, id);
        if (!qobject_cast<T *>(entity.get()))
            return nullptr;
        return std::unique_ptr<T>(static_cast<T *>(entity.release()));
    }
};

#endif
