/*
 * Form to add or edit one user. setEntity fills the fields from a stored user and marks the form
 * as editing. validate checks the fields and asks whether a new user name is taken. getEntity
 * copies the fields into the user the form keeps, and save stores it as an update or an insert
 * depending on that mark. The group combo box holds group names with their ids as item data,
 * loaded once in the constructor.
 */
#include "dialoguser.h"
#include "ui_dialoguser.h"

#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businessuser.h"
#include "businessusergroup.h"
#include "datamapperuser.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "textfield.h"

#include <QRegularExpression>
#include <QTimer>

DialogUser::DialogUser(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogUser)
    , m_businessGroup(AppBusinessRegistry::instance()->getUserGroup())
    , m_businessUser(AppBusinessRegistry::instance()->getUser())
{
    ui->setupUi(this);
    // Deferred to the event loop so that the focus is set once the dialog is shown.
    QTimer::singleShot(0, ui->txtUsername, [this]() { ui->txtUsername->setFocus(); });
    loadGroups();
}

DialogUser::~DialogUser()
{
    delete ui;
}

void DialogUser::loadGroups()
{
    const QList<EntityUserGroup *> groups = m_businessGroup->findAll(QString());
    for (const EntityUserGroup *group : groups)
        ui->cbGroup->addItem(group->getGroupName(), group->getId());
    // Only names and ids are copied into the combo box, so the loaded groups are freed at once.
    qDeleteAll(groups);
    // The owner picks the group: a preselected one (the first, "admin") would
    // give a hurried new cashier every right.
    ui->cbGroup->setCurrentIndex(-1);
}

void DialogUser::setEntity(HYXEntity *entity)
{
    // A null user means a new one: editing stays off and the fields are left as they are.
    EntityUser *user = takeEntity(m_user, entity);
    m_editing = user != nullptr;
    if (!user)
        return;
    m_storedUserName = user->getUserName();
    ui->lblUserID->setText(QString::number(user->getId()));
    ui->txtUsername->setText(user->getUserName());
    ui->txtFirstName->setText(user->getFirstName());
    ui->txtLastName->setText(user->getLastName());
    // The stored digest is never shown. An empty field keeps it when the user is saved.
    ui->txtPassword->clear();
    if (!user->getGroup())
        return;
    // A group that is not in the combo box leaves the selection as it was.
    const int index = ui->cbGroup->findData(user->getGroup()->getId(), Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        ui->cbGroup->setCurrentIndex(index);
}

HYXEntity *DialogUser::getEntity()
{
    if (!m_user)
        m_user = new EntityUser(this);
    // Anything but the letters a to z, digits and white space is stripped from the name that is
    // stored.
    static const QRegularExpression notAllowed(QStringLiteral("[^a-zA-Z\\d\\s]"));
    m_user->setUserName(ui->txtUsername->text().remove(notAllowed));
    m_user->setFirstName(ui->txtFirstName->text());
    m_user->setLastName(ui->txtLastName->text());
    // Empty keeps the stored password on update.
    m_user->setPassword(ui->txtPassword->text());
    m_user->setGroup(selectedGroup());
    return m_user;
}

EntityUserGroup *DialogUser::selectedGroup()
{
    if (ui->cbGroup->currentIndex() < 0)
        return nullptr;
    // The group is read anew through the business layer, by the id kept as the item's data.
    return qobject_cast<EntityUserGroup *>(m_businessGroup->find(ui->cbGroup->currentData(Qt::UserRole).toInt()));
}

bool DialogUser::validate()
{
    // Each check files its own error, so every problem found is reported together.
    checkUsername();
    if (ui->txtFirstName->text().isEmpty())
        addError(ui->txtFirstName, tr("Enter First Name"));
    if (ui->txtLastName->text().isEmpty())
        addError(ui->txtLastName, tr("Enter Last Name"));
    TextField::validate(this, ui->txtFirstName, tr("The first name"), DataMapperUser::FirstNameLength);
    TextField::validate(this, ui->txtLastName, tr("The last name"), DataMapperUser::LastNameLength);
    // An edit without a password keeps the stored one; a new user needs one.
    if (!m_editing && ui->txtPassword->text().isEmpty())
        addError(ui->txtPassword, tr("Enter Password"));
    if (ui->cbGroup->currentIndex() < 0)
        addError(ui->cbGroup, tr("Choose the User Group"));
    return !hasErrors();
}

void DialogUser::checkUsername()
{
    const QString username = ui->txtUsername->text();
    if (username.isEmpty()) {
        addError(ui->txtUsername, tr("Enter Username"));
        return;
    }
    // Anchored, so the whole name must be letters and digits: "ann2" passes, "ann 2" fails.
    static const QRegularExpression alphaNumeric(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]*")));
    if (!alphaNumeric.match(username).hasMatch()) {
        addError(ui->txtUsername, tr("Enter alpha numeric for Username"));
        return;
    }
    TextField::validate(this, ui->txtUsername, tr("The username"), DataMapperUser::UserNameLength);
    // Keeping the stored name while editing cannot clash with the user being edited.
    if (m_editing && username == m_storedUserName)
        return;
    if (isTakenUsername(username))
        addError(ui->txtUsername, tr("Username already exists"));
}

bool DialogUser::isTakenUsername(const QString &username)
{
    EntityUser *found = m_businessUser->findByUsername(username);
    if (found) {
        delete found;
        return true;
    }
    // A lookup that failed cannot tell the name is free.
    if (m_businessUser->hasErrors())
        addError(ui->txtUsername, m_businessUser->errorString().trimmed());
    return false;
}

bool DialogUser::save()
{
    auto user = static_cast<EntityUser *>(getEntity());
    // m_editing, not the entity's id, decides between update and insert.
    const bool saved = m_editing ? m_businessUser->update(user) : m_businessUser->insert(user);
    if (saved)
        return true;
    const QString text = m_businessUser->errorString();
    if (m_editing)
        AppMessageBox::critical(this, tr("Error"), text);
    else
        AppMessageBox::information(this, tr("Error"), text);
    return false;
}

void DialogUser::retranslate()
{
    ui->retranslateUi(this);
}
