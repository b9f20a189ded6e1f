#include "recordaccess.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "hyxbusinesslogic.h"
#include "hyxentity.h"

std::unique_ptr<HYXEntity> RecordAccess::load(QWidget *parent, HYXBusinessLogic *business, int permissionKey, int id)
{
    std::unique_ptr<HYXEntity> entity(business->find(id));
    if (!entity) {
        business->clearErrors();
        AppMessageBox::information(parent, tr("Error"), tr("Can not find entity with id: %1").arg(id));
        return nullptr;
    }
    if (!AccessCheck::checkRecord || !AccessCheck::checkRecord(business->getName(), permissionKey, entity.get()))
        return nullptr;
    return entity;
}
