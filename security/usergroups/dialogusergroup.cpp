/*
 * Form for adding or renaming a user group. setEntity decides the mode: a given group means
 * editing, none means adding. getEntity copies the typed name onto that group or onto a new one.
 * validate requires a name, checks its length and rejects a name held by another group, ignoring
 * case. save then updates or inserts through the business object.
 */
#include "dialogusergroup.h"
#include "ui_dialogusergroup.h"

#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businessusergroup.h"
#include "datamapperusergroup.h"
#include "entityusergroup.h"
#include "textfield.h"

#include <QTimer>

DialogUserGroup::DialogUserGroup(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogUserGroup)
    , m_business(AppBusinessRegistry::instance()->getUserGroup())
{
    ui->setupUi(this);
    // The zero timer puts focus in the name field after the form is shown.
    QTimer::singleShot(0, ui->txtGroupName, [this]() { ui->txtGroupName->setFocus(); });
}

DialogUserGroup::~DialogUserGroup()
{
    delete ui;
}

void DialogUserGroup::setEntity(HYXEntity *entity)
{
    EntityUserGroup *group = takeEntity(m_group, entity);
    // With no entity the form is in add mode, and m_group stays as takeEntity left it.
    m_editing = group != nullptr;
    if (!group)
        return;
    ui->txtGroupName->setText(group->getGroupName());
    ui->lblGroupID->setText(QString::number(group->getId()));
}

HYXEntity *DialogUserGroup::getEntity()
{
    if (!m_group)
        m_group = new EntityUserGroup(this);
    m_group->setGroupName(ui->txtGroupName->text());
    return m_group;
}

bool DialogUserGroup::validate()
{
    const QString name = ui->txtGroupName->text();
    if (name.isEmpty()) {
        addError(ui->txtGroupName, tr("Enter Group Name"));
        // Stops here, so an empty name is never looked up.
        return false;
    }
    TextField::validate(this, ui->txtGroupName, tr("The group name"), DataMapperUserGroup::NameLength);
    // A failed lookup files its error on the name field.
    EntityUserGroup *found = m_business->findByGroupName(name);
    if (m_business->hasErrors())
        addError(ui->txtGroupName, m_business->errorString());
    // When adding, any match is a clash; when editing, only a match with another id is. Keeping
    // "Staff" as "staff" on group 5 finds id 5 and passes. Short-circuiting means m_group is read
    // only in edit mode.
    const bool otherGroup = found && (!m_editing || found->getId() != m_group->getId());
    if (otherGroup)
        addError(ui->txtGroupName, tr("This group name already exists"));
    // The finder's result belongs to the caller and is freed here; delete of null does nothing.
    delete found;
    // Collects every error added above, including the length check.
    return !hasErrors();
}

bool DialogUserGroup::save()
{
    auto group = static_cast<EntityUserGroup *>(getEntity());
    // m_editing picks update for a loaded group and insert for a new one.
    const bool saved = m_editing ? m_business->update(group) : m_business->insert(group);
    if (saved)
        return true;
    const QString text = m_business->errorString();
    // A failed update is shown as critical, a failed insert as information, both with the business
    // object's error text.
    if (m_editing)
        AppMessageBox::critical(this, tr("Error"), text);
    else
        AppMessageBox::information(this, tr("Error"), text);
    return false;
}

void DialogUserGroup::retranslate()
{
    ui->retranslateUi(this);
}
