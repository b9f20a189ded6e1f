/*
 * Declares the sample entities, whose Q_PROPERTY names are what the column maps point at, so
 * values are read and written by property name. Each mapper creates its table from its column map
 * and builds its entities under getEntityParent. DataMapperSample must be given the reference
 * mapper when it is constructed, because every load reads the joined ref through it.
 * SamplesTogether differs from its base only in how insertMany writes rows, and SampleMigration
 * carries just a version and one SQL statement.
 */
#ifndef SAMPLEENTITIES_H
#define SAMPLEENTITIES_H

#include "appdatamapper.h"
#include "hyxentity.h"
#include "hyxmigration.h"
#include "money.h"

#include <QDate>
#include <QDateTime>

// A small stored object graph for exercising the persistence framework: a
// sample row with text, number, date, money and flag columns, and a
// reference to a looked-up row.
class EntitySampleRef : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Label READ getLabel WRITE setLabel)

public:
    // Q_INVOKABLE on the constructor lets Qt's meta-object system create the entity by class, for
    // example through QMetaObject::newInstance.
    Q_INVOKABLE explicit EntitySampleRef(QObject *parent = nullptr);
    QString getLabel() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }

private:
    QString m_label;
};

class EntitySample : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Code READ getCode WRITE setCode)
    Q_PROPERTY(QString Name READ getName WRITE setName)
    Q_PROPERTY(int Quantity READ getQuantity WRITE setQuantity)
    Q_PROPERTY(Money *Price READ getPrice WRITE setPrice)
    Q_PROPERTY(EntitySampleRef *Ref READ getRef WRITE setRef)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)
    Q_PROPERTY(QDate Day READ getDay WRITE setDay)
    Q_PROPERTY(QDateTime Stamp READ getStamp WRITE setStamp)
    Q_PROPERTY(bool Active READ getActive WRITE setActive)
    Q_PROPERTY(double Ratio READ getRatio WRITE setRatio)

public:
    Q_INVOKABLE explicit EntitySample(QObject *parent = nullptr);

    QString getCode() const { return m_code; }
    void setCode(const QString &v) { m_code = v; }
    QString getName() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    int getQuantity() const { return m_quantity; }
    void setQuantity(int v) { m_quantity = v; }
    // The setter stores the pointer as given. loadProperties parents the loaded Money to the
    // sample.
    Money *getPrice() const { return m_price; }
    void setPrice(Money *v) { m_price = v; }
    EntitySampleRef *getRef() const { return m_ref; }
    void setRef(EntitySampleRef *v) { m_ref = v; }
    QString getNote() const { return m_note; }
    void setNote(const QString &v) { m_note = v; }
    QDate getDay() const { return m_day; }
    void setDay(const QDate &v) { m_day = v; }
    QDateTime getStamp() const { return m_stamp; }
    void setStamp(const QDateTime &v) { m_stamp = v; }
    bool getActive() const { return m_active; }
    void setActive(bool v) { m_active = v; }
    double getRatio() const { return m_ratio; }
    void setRatio(double v) { m_ratio = v; }

private:
    QString m_code;
    QString m_name;
    // These defaults mean a new sample has quantity 0 and ratio 0 and is active.
    int m_quantity = 0;
    Money *m_price = nullptr;
    EntitySampleRef *m_ref = nullptr;
    QString m_note;
    QDate m_day;
    QDateTime m_stamp;
    bool m_active = true;
    double m_ratio = 0;
};

class DataMapperSampleRef : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperSampleRef(QObject *parent = nullptr);
    // The mode is passed straight on, and the table is built from the column map set in the
    // constructor.
    bool createTable(int mode) override { return createMappedTable(mode); }
    HYXEntity *createEntity() override { return new EntitySampleRef(getEntityParent()); }
};

class DataMapperSample : public AppDataMapper
{
    Q_OBJECT

public:
    // refs is kept and used on every load, so it must stay alive as long as this mapper does.
    DataMapperSample(QObject *parent, DataMapperSampleRef *refs);
    bool createTable(int mode) override { return createMappedTable(mode); }
    HYXEntity *createEntity() override { return new EntitySample(getEntityParent()); }
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    QList<HYXMigration *> getMigrations() override;

    // Migrations handed out by getMigrations: (version, statement) pairs.
    QList<QPair<double, QString>> migrations;

private:
    DataMapperSampleRef *m_refs;
};

// The sample rows as a line mapper that writes its rows together (in
// statements of up to Chunk rows) writes them.
class SamplesTogether : public DataMapperSample
{
public:
    using DataMapperSample::DataMapperSample;
    // Chunk equals InsertChunk, the most rows per statement. For example, Chunk + 1 rows take two
    // statements.
    static constexpr int Chunk = InsertChunk;
    // insertRows writes the rows in shared statements, not one statement per row.
    bool insertMany(const QList<HYXEntity *> &entities) override { return insertRows(entities); }
};

// A migration that runs one statement, for the migration runner's tests.
class SampleMigration : public HYXMigration
{
    Q_OBJECT

public:
    SampleMigration(QObject *parent, double version, const QString &sql);
    // up reports whatever run returns for the statement. down does nothing, so these migrations
    // cannot be rolled back.
    bool up() override { return run(m_sql); }
    void down() override { }
    // The description is the SQL text itself.
    QString description() override { return m_sql; }
    double version() override { return m_version; }

private:
    double m_version;
    QString m_sql;
};

#endif
