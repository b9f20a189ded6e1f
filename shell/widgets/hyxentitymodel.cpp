#include "hyxentitymodel.h"

#include "hyxentity.h"
#include "money.h"

#include <QCoreApplication>
#include <QSet>

HYXEntityModel::HYXEntityModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Registers the name "Money*" so that QMetaType::type finds it in the
    // concrete models' constructors.
    moneyType();
}

HYXEntityModel::~HYXEntityModel()
{
    deleteEntitiesNotIn({});
}

int HYXEntityModel::moneyType()
{
    return qMetaTypeId<Money *>();
}

int HYXEntityModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a row has no children.
    return parent.isValid() ? 0 : m_entities.size();
}

int HYXEntityModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant HYXEntityModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    return tr("Row%1, Column%2").arg(index.row() + 1).arg(index.column() + 1);
}

QVariant HYXEntityModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section < 0 || section >= m_headers.size())
        return QVariant();
    // Translated when asked, so that a list follows a language change.
    return QCoreApplication::translate(metaObject()->className(), m_headers.at(section).toUtf8().constData());
}

void HYXEntityModel::addColumn(int type, const QString &header)
{
    m_columnTypes.append(type);
    m_headers.append(header);
}

void HYXEntityModel::addNameColumn(const QString &header)
{
    m_nameColumns.insert(m_headers.size());
    addColumn(QMetaType::QString, header);
}

void HYXEntityModel::setEntities(const QList<HYXEntity *> &entities)
{
    if (entities == this->entities())
        return;
    // Nothing listens while a concrete model is being built; a refill under
    // a live view must still tell it, or the view keeps rows that are gone.
    beginResetModel();
    deleteEntitiesNotIn(entities);
    m_entities.clear();
    m_entities.reserve(entities.size());
    for (HYXEntity *entity : entities)
        m_entities.append(entity);
    endResetModel();
}

void HYXEntityModel::appendEntities(const QList<HYXEntity *> &entities)
{
    if (entities.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_entities.size(), m_entities.size() + entities.size() - 1);
    for (HYXEntity *entity : entities)
        m_entities.append(entity);
    endInsertRows();
}

QList<HYXEntity *> HYXEntityModel::entities() const
{
    QList<HYXEntity *> list;
    list.reserve(m_entities.size());
    for (const QPointer<HYXEntity> &entity : m_entities)
        list.append(entity.data());
    return list;
}

int HYXEntityModel::idAt(int row) const
{
    const HYXEntity *entity = entityAt(row);
    return entity ? entity->getId() : 0;
}

HYXEntity *HYXEntityModel::entityAt(int row) const
{
    if (row < 0 || row >= m_entities.size())
        return nullptr;
    return m_entities.at(row).data();
}

void HYXEntityModel::clear()
{
    if (m_entities.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entities.size() - 1);
    deleteEntitiesNotIn({});
    m_entities.clear();
    endRemoveRows();
}

QList<HYXEntity *> HYXEntityModel::takeEntities()
{
    const QList<HYXEntity *> taken = entities();
    if (m_entities.isEmpty())
        return taken;
    beginRemoveRows(QModelIndex(), 0, m_entities.size() - 1);
    m_entities.clear();
    endRemoveRows();
    return taken;
}

void HYXEntityModel::deleteEntitiesNotIn(const QList<HYXEntity *> &kept)
{
    const QSet<HYXEntity *> keep(kept.cbegin(), kept.cend());
    // Guarded pointers: an entity listed twice is deleted once.
    for (const QPointer<HYXEntity> &entity : qAsConst(m_entities)) {
        if (entity && !keep.contains(entity.data()))
            delete entity.data();
    }
}
