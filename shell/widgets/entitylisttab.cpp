/*
 * Implements the shared behaviour of the list screens. setUpList connects whichever buttons the
 * screen supplied, loads the list once and gives the text filter the focus and Ctrl+F. refresh
 * asks the subclass's loadModel for a new model, reports any error the business object filed,
 * shows the model, then calls listShown and updates the count. Add opens a fresh form. Edit and
 * Delete copy the selected ids, load each record again through RecordAccess with that action's
 * permission key, and reload the list afterwards.
 */
#include "entitylisttab.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "hyxbusinesslogic.h"
#include "hyxdialog.h"
#include "hyxentity.h"
#include "hyxentitymodel.h"
#include "recordaccess.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QTimer>

#include <memory>

EntityListTab::EntityListTab(HYXBusinessLogic *business, const Permissions &permissions, QWidget *parent)
    : HYXTab(parent)
    , m_business(business)
    , m_permissions(permissions)
{
}

void EntityListTab::setUpList(const Widgets &widgets)
{
    m_widgets = widgets;
    // Connects the click only when the screen supplied the button, so a null button is skipped
    // rather than connected.
    const auto onClick = [this](QAbstractButton *button, void (EntityListTab::*action)()) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, action);
    };
    onClick(widgets.search, &EntityListTab::refresh);
    onClick(widgets.refresh, &EntityListTab::refresh);
    onClick(widgets.add, &EntityListTab::addRecord);
    onClick(widgets.edit, &EntityListTab::editSelected);
    onClick(widgets.remove, &EntityListTab::deleteSelected);
    // closeTab is a HYXTab member; as a base-class member pointer it is accepted where an
    // EntityListTab action is expected.
    onClick(widgets.close, &HYXTab::closeTab);
    // The list loads before the filter check, so a screen without a text filter still shows its
    // rows.
    refresh();
    QLineEdit *filter = widgets.filter;
    // A list filtered by other widgets (dates) has no text filter to reach.
    if (!filter)
        return;
    // The zero-delay timer defers the focus until the event loop runs, after the tab is shown;
    // with the filter as context object, the call is dropped if the filter is gone by then.
    QTimer::singleShot(0, filter, [filter]() { filter->setFocus(); });
    // Parented to the tab, the shortcut lives as long as the tab; WindowShortcut makes Ctrl+F work
    // anywhere in the tab's window.
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, filter, [filter]() { filter->setFocus(); });
}

QString EntityListTab::filterText() const
{
    // Without a filter, loadModel gets an empty string.
    return m_widgets.filter ? m_widgets.filter->text().toLower() : QString();
}

void EntityListTab::refresh()
{
    HYXEntityModel *model = loadModel(filterText());
    // The error is reported, but the returned model still replaces the shown one below.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    m_model = model;
    showModel(m_widgets.view, model);
    listShown();
    m_widgets.view->setFocus();
    showCount();
}

void EntityListTab::listShown()
{
}

qint64 EntityListTab::listCount() const
{
    // m_model is a QPointer, so a model deleted elsewhere counts as 0 rows.
    return m_model ? m_model->rowCount() : 0;
}

void EntityListTab::showCount()
{
    // With no model the label keeps its previous text; a model of 12 rows shows "12 Items".
    if (m_widgets.count && m_model)
        m_widgets.count->setText(QString::number(listCount()) + tr(" Items"));
}

bool EntityListTab::allowed(int permissionKey) const
{
    return AccessCheck::allows(m_business->getName(), permissionKey);
}

void EntityListTab::addRecord()
{
    if (!allowed(m_permissions.add))
        return;
    // The unique_ptr deletes the form on every return, after added has read it.
    const std::unique_ptr<HYXDialog> form(createForm());
    // The form stores the record itself and stays open until that succeeds.
    if (form->exec() != QDialog::Accepted || form->hasErrors())
        return;
    // Reached only when the form was accepted with nothing filed in its errors.
    added(form.get());
    refresh();
}

void EntityListTab::added(HYXDialog *)
{
}

void EntityListTab::edited(HYXDialog *)
{
}

QList<int> EntityListTab::selectedRecordIds() const
{
    return selectedIds(m_widgets.view, m_model);
}

void EntityListTab::editSelected()
{
    // With checkEditFirst off, the only check is the per-record one made while loading each id.
    if (m_permissions.checkEditFirst && !allowed(m_permissions.edit))
        return;
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedRecordIds();
    // Each editRecord reloads the list and replaces m_model, which is why the ids are copied
    // before the loop.
    for (int id : ids)
        editRecord(id);
}

void EntityListTab::editRecord(int id)
{
    // A null record skips this id; the edit key is passed so the grant is checked for this very
    // record.
    std::unique_ptr<HYXEntity> record = RecordAccess::load(this, m_business, m_permissions.edit, id);
    if (!record)
        return;
    const std::unique_ptr<HYXDialog> form(createForm());
    // The form takes the record over and deletes it with itself, so the unique_ptr lets go of it.
    form->setEntity(record.release());
    if (form->exec() == QDialog::Accepted && !form->hasErrors())
        edited(form.get());
    // Reloads even when the form was cancelled.
    refresh();
}

void EntityListTab::deleteSelected()
{
    if (m_permissions.checkDeleteFirst && !allowed(m_permissions.remove))
        return;
    const QList<int> ids = selectedRecordIds();
    for (int id : ids)
        deleteRecord(id);
    // One reload after all the deletions, not one per record.
    refresh();
}

void EntityListTab::deleteRecord(int id)
{
    const std::unique_ptr<HYXEntity> record = RecordAccess::load(this, m_business, m_permissions.remove, id);
    if (!record)
        return;
    const QString question = deleteQuestion(record.get());
    // Any answer but Yes keeps the record.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A failure shows the business object's error, and deleteSelected goes on with the next id.
    if (!removeRecord(record.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

bool EntityListTab::removeRecord(HYXEntity *record)
{
    return m_business->remove(record);
}

void EntityListTab::retranslate()
{
    // Rebuilds the " Items" text in the new language.
    showCount();
}
