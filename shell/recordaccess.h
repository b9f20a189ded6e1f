#ifndef RECORDACCESS_H
#define RECORDACCESS_H

#include <QCoreApplication>

#include <functional>
#include <memory>

class HYXBusinessLogic;
class HYXEntity;
class QWidget;

// Loads again a record the user chose by its id and asks the grant
// (AccessCheck::allows) with it as stored, so that an OWNER grant covers only
// the user's own records. The record is read by the given finder, or by the
// business object's find. Tells the user when the record is gone meanwhile
// (after the business object's error, when reading failed). Null when the
// action must not go on (the refusal has been shown); else the caller owns
// the record.
class RecordAccess
{
    Q_DECLARE_TR_FUNCTIONS(RecordAccess)

public:
    using Finder = std::function<HYXEntity *(int id)>;

    static std::unique_ptr<HYXEntity> load(QWidget *parent, HYXBusinessLogic *business, int permissionKey, int id,
                                           const Finder &find = Finder());

    template<class T>
    static std::unique_ptr<T> load(QWidget *parent, HYXBusinessLogic *business, int permissionKey, int id,
                                   const Finder &find = Finder())
    {
        std::unique_ptr<HYXEntity> entity = load(parent, business, permissionKey, id, find);
        if (!qobject_cast<T *>(entity.get()))
            return nullptr;
        return std::unique_ptr<T>(static_cast<T *>(entity.release()));
    }
};

#endif
