/*
 * Menu picker for a dine-in order line. Its lookup is a ServiceTextBox on the code field, type
 * narrowing goes to that box, and each item problem is also shown at once in a critical message
 * box.
 */
#include "dialogselectmenu.h"

#include "appmessagebox.h"
#include "businessitem.h"
#include "entityitem.h"
#include "posbusinessregistry.h"
#include "servicetextbox.h"

#include <memory>

DialogSelectMenu::DialogSelectMenu(QWidget *parent)
    : DialogSelectItemLine(parent)
{
    BusinessItem *items = PosBusinessRegistry::instance()->getItem();
    m_serviceLookup = new ServiceTextBox(codeField(), items);
    setUpLookup(m_serviceLookup, items);
}

void DialogSelectMenu::applyTypeFilter(int jenisId)
{
    m_serviceLookup->setJenisId(jenisId);
}

QString DialogSelectMenu::allTypesText() const
{
    return tr("All");
}

void DialogSelectMenu::reportItemProblem(const QString &message)
{
    DialogSelectItemLine::reportItemProblem(message);
    AppMessageBox::critical(this, tr("Error"), message);
}

bool DialogSelectMenu::chosenItemStillStored()
{
    // The stored copy is only checked for existence and is freed at once. The find's error is
    // cleared, so a missing item is not left as the item business's error.
    std::unique_ptr<HYXEntity> stored(itemBusiness()->find(chosenItem()->getId()));
    itemBusiness()->clearErrors();
    return stored != nullptr;
}
