#ifndef HYXENTITYMODEL_H
#define HYXENTITYMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

class HYXEntity;

// A read-only table over a list of entities, one per row. Each column declares
// a header and a type id (QVariant::Int, QVariant::String, QVariant::DateTime,
// QVariant::Time for elapsed times, or moneyType()) that tells the sort
// proxies how to compare it; concrete models override data() only. A header
// is a source text marked with QT_TR_NOOP, translated in the concrete model's
// context whenever it is shown, so a list follows a language change.
//
// Ownership (the rule in hyxdatamapper.h): a model owns the rows given to it.
// clear() deletes them, setEntities() deletes the rows it replaces, and the
// destructor deletes those left; what a row's joins loaded with it (a user's
// group) is the row's child and goes with it. Rows whose entity was freed
// elsewhere (a clearing of the entity parent) read as null, never as a
// dangling pointer.
class HYXEntityModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The value a cell shows, for sorting: a date-time column answers it
    // with the QDateTime itself, so that no display format has to be read
    // back. Invalid where a model does not give it.
    static constexpr int SortValueRole = Qt::UserRole + 1;

    explicit HYXEntityModel(QObject *parent = nullptr);
    ~HYXEntityModel() override;

    // The type id of money columns; the same as QMetaType::type("Money*").
    static int moneyType();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void addColumn(int type, const QString &header);
    // A column of names or descriptions (a supplier, a guest, a note): a
    // list short of room cuts its texts to end in "...", the whole text in
    // the tooltip. The texts of every other column (numbers, codes, dates,
    // statuses, amounts) show whole.
    void addNameColumn(const QString &header);
    QList<int> columnTypes() const { return m_columnTypes; }
    bool isNameColumn(int column) const { return m_nameColumns.contains(column); }

    // Entities of the old list that the new one does not hold are deleted.
    void setEntities(const QList<HYXEntity *> &entities);
    QList<HYXEntity *> entities() const;
    // Adds the entities as rows after those shown (the next page of a
    // list); the model owns them from then on.
    void appendEntities(const QList<HYXEntity *> &entities);

    // 0 for a row without an entity (or outside the list).
    int idAt(int row) const;
    // Null for a row without an entity (or outside the list).
    HYXEntity *entityAt(int row) const;

    // Removes every row and deletes its entity.
    void clear();
    // Removes every row and hands the entities back undeleted: for a model
    // over rows that belong to something else (the lines of an order).
    QList<HYXEntity *> takeEntities();

private:
    void deleteEntitiesNotIn(const QList<HYXEntity *> &kept);

    QList<QPointer<HYXEntity>> m_entities;
    QStringList m_headers;
    QList<int> m_columnTypes;
    QSet<int> m_nameColumns;
};

#endif
