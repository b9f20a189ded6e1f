/*
 * Reads a record by id through the given finder or the business object and returns it only when
 * AccessCheck::allows grants the permission key for it.
 */
#include "recordaccess.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "hyxbusinesslogic.h"
#include "hyxentity.h"

std::unique_ptr<HYXEntity> RecordAccess::load(QWidget *parent, HYXBusinessLogic *business, int permissionKey, int id,
                                              const Finder &find)
{
    // Cleared first so that hasErrors below reports only this read.
    business->clearErrors();
    std::unique_ptr<HYXEntity> entity(find ? find(id) : business->find(id));
    if (!entity) {
        if (business->hasErrors())
            AppMessageBox::critical(parent, tr("Error"), business->errorString());
        business->clearErrors();
        AppMessageBox::information(parent, tr("Error"), tr("Can not find entity with id: %1").arg(id));
        return nullptr;
    }
    if (!AccessCheck::allows(business->getName(), permissionKey, entity.get()))
        return nullptr;
    return entity;
}
