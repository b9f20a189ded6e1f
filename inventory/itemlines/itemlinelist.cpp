/*
 * Keeps a page's lines in m_lines and m_deletedLines and builds a new model over m_lines on each
 * refresh. The model does not own the lines, so an old model gives them up before it is deleted.
 * Adding runs forms through pickLine and addPicked, editing lends each selected line to a form and
 * then returns it to its owner, and deleting moves confirmed lines to the deleted list. Each of
 * these paths ends in refresh, and each can emit ItemAdded so the form recomputes.
 */
#include "itemlinelist.h"

#include "appmessagebox.h"
#include "entityitem.h"
#include "hyxdialog.h"
#include "hyxentity.h"
#include "hyxentitymodel.h"
#include "hyxtableview.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaType>
#include <QScrollBar>
#include <QVariant>

#include <memory>

// The view is a child made at once; m_model stays null until initialize calls refresh.
ItemLineList::ItemLineList(QWidget *parent, QWidget *nextFocusWidget)
    : HYXTab(parent)
    , m_view(new HYXTableView(this))
{
    m_view->setObjectName(QStringLiteral("tableView"));
    m_view->setNextFocusWidget(nextFocusWidget);
}

ItemLineList::~ItemLineList()
{
    // The model shows lines that are not its own.
    if (m_model)
        m_model->takeEntities();
}

void ItemLineList::placeGrid(QBoxLayout *layout, QLabel *countLabel)
{
    layout->addWidget(m_view);
    m_count = countLabel;
}

void ItemLineList::initialize()
{
    // Called from the end of the subclass constructor, so the virtual metaObject gives the
    // subclass's name.
    setObjectName(QString::fromLatin1(metaObject()->className()));
    refresh();
}

EntityItem *ItemLineList::itemOf(const HYXEntity *line)
{
    // A line without an Item property, or whose Item is not an EntityItem, yields null.
    return line ? qobject_cast<EntityItem *>(line->property("Item").value<QObject *>()) : nullptr;
}

void ItemLineList::setLines(const QList<HYXEntity *> &lines)
{
    m_lines = lines;
    refresh();
}

int ItemLineList::indexOfItem(int itemId) const
{
    // Scans in list order and returns the first match; lines without an item never match.
    for (int i = 0; i < m_lines.size(); ++i) {
        const EntityItem *item = itemOf(m_lines.at(i));
        if (item && item->getId() == itemId)
            return i;
    }
    return -1;
}

void ItemLineList::handOverNewLines(QObject *owner)
{
    // Only lines still parented to the page move; lines handed in by setLines keep their owner.
    for (const QList<HYXEntity *> *list : {&m_lines, &m_deletedLines}) {
        for (HYXEntity *line : *list) {
            if (line && line->parent() == this)
                line->setParent(owner);
        }
    }
}

void ItemLineList::refresh()
{
    // The view is switched to the new model before the old one is deleted. The old model then
    // gives up its entities, so deleting it does not free the lines.
    HYXEntityModel *previous = m_model;
    m_model = createModel(m_lines);
    setupTableView(m_view, m_model);
    fitLineColumns();
    if (previous) {
        previous->takeEntities();
        delete previous;
    }
    showCount();
}

void ItemLineList::fitLineColumns()
{
    // The figures show whole beside the item's name, which takes the room
    // that is left: no column of a line waits behind a scroll bar.
    QHeaderView *header = m_view->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // Example: figure columns needing 80 and 60 px and a name needing 300 px, capped to NameRoom's
    // 200, with a 1 px frame and a 15 px scroll bar, give a minimum width of 80+60+200+2+15 = 357.
    int figures = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column == NameColumn || header->isSectionHidden(column))
            continue;
        const int needed = neededColumnWidth(m_view, column);
        header->resizeSection(column, needed);
        figures += needed;
    }
    // The form around the grid opens wide enough for them and a name.
    const int name = qMin(neededColumnWidth(m_view, NameColumn), NameRoom);
    m_view->setMinimumWidth(figures + name + 2 * m_view->frameWidth()
                            + m_view->verticalScrollBar()->sizeHint().width());
}

void ItemLineList::showCount()
{
    if (m_count)
        m_count->setText(QString::number(m_lines.size()) + tr(" Items"));
}

void ItemLineList::retranslate()
{
    showCount();
}

bool ItemLineList::pickLine(HYXDialog *picker)
{
    // A cancelled form returns false, which ends addLines' loop.
    if (picker->exec() != QDialog::Accepted)
        return false;
    // An accepted form that reports errors adds nothing but still returns true, so a repeating add
    // goes on.
    if (!picker->hasErrors()) {
        if (HYXEntity *line = picker->getEntity()) {
            // Out of the form, which goes next.
            line->setParent(this);
            addPicked(line);
        }
        emit ItemAdded();
    }
    return true;
}

void ItemLineList::addPicked(HYXEntity *picked)
{
    const EntityItem *item = itemOf(picked);
    // A picked line without an item is always appended, never merged.
    const int at = item ? indexOfItem(item->getId()) : -1;
    if (at < 0) {
        m_lines.append(picked);
        return;
    }
    // From here the picked line is freed on every return, whether the user declines the merge or
    // it is merged.
    const std::unique_ptr<HYXEntity> dropped(picked);
    if (AppMessageBox::question(this, tr("Question"), duplicateQuestion(item->getNama()),
                                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    HYXEntity *existing = m_lines.at(at);
    for (const QString &name : mergedProperties()) {
        const QByteArray property = name.toLatin1();
        const QVariant value = picked->property(property.constData());
        // An amount outlives the picked line it came with.
        if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject) {
            if (QObject *object = value.value<QObject *>())
                object->setParent(existing);
        }
        // Each listed property is copied onto the existing line, which keeps its own place in the
        // list.
        existing->setProperty(property.constData(), value);
    }
}

void ItemLineList::addLines(const std::function<HYXDialog *()> &newForm, bool repeat)
{
    if (mayAdd()) {
        for (;;) {
            // Each form is freed at the end of its own pass, and refresh shows every added line
            // before the next form opens.
            const std::unique_ptr<HYXDialog> picker(newForm());
            const bool picked = pickLine(picker.get());
            refresh();
            if (!picked || !repeat)
                break;
        }
    }
    m_view->setFocus(Qt::OtherFocusReason);
}

void ItemLineList::editLine(HYXDialog *editor, HYXEntity *line)
{
    // A form takes over what it edits; the line goes back to its owner.
    const QPointer<QObject> owner = line->parent();
    editor->setEntity(line);
    const bool accepted = editor->exec() == QDialog::Accepted;
    // Only an accepted form without errors is asked for its entity.
    if (accepted && !editor->hasErrors())
        editor->getEntity();
    // The parent is restored whether or not the form was accepted; if the owner was deleted
    // meanwhile, the QPointer is null and the line ends up with no parent.
    line->setParent(owner);
    if (accepted)
        emit ItemAdded();
}

void ItemLineList::editSelected(const std::function<HYXDialog *(HYXEntity *)> &editForm)
{
    // The lines themselves: the list does not reload until the loop ends.
    const QList<HYXEntity *> selected = selectedEntities(m_view, m_model);
    for (HYXEntity *line : selected) {
        if (!mayEdit(line))
            continue;
        const std::unique_ptr<HYXDialog> editor(editForm(line));
        // A null form skips that line but the loop goes on.
        if (editor)
            editLine(editor.get(), line);
    }
    refresh();
    m_view->setFocus(Qt::OtherFocusReason);
}

void ItemLineList::deleteSelected()
{
    const QList<HYXEntity *> selected = selectedEntities(m_view, m_model);
    for (HYXEntity *line : selected) {
        if (!mayDelete(line))
            continue;
        const EntityItem *item = itemOf(line);
        const QString question =
            tr("Are you sure you want to delete this item: %1 ?").arg(item ? item->getNama() : QString());
        if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            continue;
        // The line is moved, not freed, and its parent does not change.
        m_deletedLines.append(line);
        m_lines.removeOne(line);
    }
    refresh();
    // Emitted even when nothing was confirmed.
    emit ItemAdded();
    m_view->setFocus(Qt::OtherFocusReason);
}

void ItemLineList::takeOffAll()
{
    // No question is asked and ItemAdded is not emitted.
    m_deletedLines.append(m_lines);
    m_lines.clear();
    refresh();
}
