/*
 * Table model for the employee list that upcasts the employees to base entities for the model and
 * answers display text by column: id, code, name, phone and e-mail.
 */
#include "tablemodelemployee.h"

#include "entityemployee.h"

TableModelEmployee::TableModelEmployee(const QList<EntityEmployee *> &employees, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> rows;
    rows.reserve(employees.size());
    for (EntityEmployee *employee : employees)
        rows.append(employee);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TRANSLATE_NOOP("HYXEntityModel", "ID"));
    addColumn(QMetaType::QString, QT_TRANSLATE_NOOP("HYXEntityModel", "Code"));
    addNameColumn(QT_TRANSLATE_NOOP("HYXEntityModel", "Name"));
    addColumn(QMetaType::QString, QT_TRANSLATE_NOOP("HYXEntityModel", "Phone"));
    addNameColumn(QT_TRANSLATE_NOOP("HYXEntityModel", "Email"));
}

QVariant TableModelEmployee::data(const QModelIndex &index, int role) const
{
    // Only display text is served; other roles and invalid indexes get an empty value.
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // A row holding something other than an employee shows empty.
    const auto employee = qobject_cast<const EntityEmployee *>(entityAt(index.row()));
    if (!employee)
        return QVariant();
    switch (index.column()) {
    case 0:
        // The id is shown as text, for example 7 becomes "7".
        return QString::number(employee->getId());
    case 1:
        return employee->getKode();
    case 2:
        return employee->getNama();
    case 3:
        return employee->getTelp();
    case 4:
        return employee->getEmail();
    default:
        return QVariant();
    }
}
