#ifndef HYXDATAMAPPER_H
#define HYXDATAMAPPER_H

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QVariant>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSqlQuery>
#include <QVector>

#include <functional>
#include <optional>

class HYXColumnMap;
class HYXEntity;
class HYXJoinMapper;
class HYXMetaDataMap;
class HYXMigration;
class HYXPaging;

// One mapper per table: builds PostgreSQL statements from the table
// description, runs them on the calling thread's connection and turns rows
// into entities. Failures are kept as text (takeError), never thrown; the
// error and last statement are kept per thread, since one registry mapper
// serves the GUI thread and the workers beside it.
//
// Ownership, the one rule for loaded entities: the caller owns what a finder
// returns (find, findOne, findAll and every finder of a mapper or business
// object: the entity, or each entity of the list) and frees it, or hands it
// on: a table model takes over the rows given to it, a form the entity given
// to setEntity. What loading a row creates besides the row (its joins, its
// money values, its lines) is the row's child from the start and goes with
// it: while a row loads, loadingOwner() is that row, and the application's
// mappers create their entities under it, so nothing is moved off a shared
// parent row by row. Rows themselves are children of the context's entity
// parent, so that a clearing of loaded entities frees what nobody took;
// whoever keeps one across such a clearing holds it through a QPointer or
// adopts it.
class HYXDataMapper : public QObject
{
    Q_OBJECT

public:
    // What createTable does with a table that exists already; the values are
    // the mode numbers the installers pass.
    enum CreateMode { DropAndCreate = 1, CreateIfMissing = 2 };

    explicit HYXDataMapper(QObject *parent = nullptr);
    ~HYXDataMapper() override;

    virtual HYXEntity *find(int id);
    virtual HYXEntity *findOne(const QString &column, const QString &value);
    virtual HYXEntity *findOne(const QString &column, int value);
    // The rows of the criteria; a paged criteria reads one page of them
    // (see HYXPaging) and keeps the key of its last row and, with the first
    // page, the count of the whole filter.
    virtual QList<HYXEntity *> findAll(HYXPaging *paging);
    virtual bool execFindAll(QSqlQuery &query, HYXPaging *paging);
    virtual bool insert(HYXEntity *entity);
    // The entities inserted as insert() inserts each: the lines of a
    // document. This calls insert() for every one, also after one failed, so
    // that a mapper whose insert writes more than its row still does that for
    // each; the error text is then every failing row's own, joined by
    // " \r\n ". A mapper whose rows can go together overrides it with
    // insertRows() (and what else its rows need, for all of them at once).
    virtual bool insertMany(const QList<HYXEntity *> &entities);
    virtual bool update(HYXEntity *entity);
    virtual bool remove(HYXEntity *entity);
    virtual HYXEntity *load(QSqlQuery &query);
    virtual HYXEntity *load(QSqlQuery &query, const QString &alias);
    virtual HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity);
    virtual HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity, const QString &alias);
    // The values of the entity's own columns, in the table description's
    // order, as insert and update bind them unless a mapper binds its own.
    QVariantList columnValues(HYXEntity *entity) const;
    virtual void bindInsertValues(QSqlQuery &query, HYXEntity *entity);
    virtual void bindUpdateValues(QSqlQuery &query, HYXEntity *entity);
    virtual bool createTable(int mode) = 0;
    virtual HYXEntity *createEntity() = 0;
    virtual QString selectStatement();
    virtual void checkStale(HYXEntity *entity);
    virtual QList<HYXMigration *> getMigrations();

    // The row being loaded on the calling thread, whose children the
    // entities its loading creates become; null outside a load.
    static QObject *loadingOwner();
    // While one lives, the entities the calling thread's mappers load are
    // created as children of owner (a row, or a holder that hands parts of a
    // list to their rows in the order they were read).
    class LoadInto
    {
    public:
        explicit LoadInto(QObject *owner);
        ~LoadInto();
        LoadInto(const LoadInto &) = delete;
        LoadInto &operator=(const LoadInto &) = delete;

    private:
        QObject *m_previous;
    };

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    HYXMetaDataMap *getMetaDataMap() const { return m_metaDataMap; }
    QString getTableName() const;
    QString getLastStatement() const;
    const QList<HYXJoinMapper *> &getJoins() const { return m_joins; }

    bool hasError() const { return !errorText().isEmpty(); }
    void clearError();
    QString takeError();
    QString errorText() const;
    // Whether the error is the mapper's own refusal of what it was given (a
    // text its column cannot keep), which says what to fix, rather than a
    // failure of the database.
    bool errorIsRefusal() const;

    void addJoin(const QString &property, HYXDataMapper *related, const QString &joinType, const QString &column,
                 const QString &referencedColumn);
    void addJoin(const QString &property, HYXDataMapper *related, const QString &joinType, const QString &column,
                 const QString &referencedColumn, const QString &alias);

    QString columnAlias(const QString &column) const;
    static QString columnAlias(const QString &alias, const QString &column);
    static QString selectColumns(const QString &alias, const QList<HYXColumnMap *> &columns);
    static QString dateToString(const QDate &date);
    // The statement with its bound values written in; secret columns of this
    // mapper's table show as ****.
    QString boundQueryText(const QSqlQuery &query) const;
    // The server's text of a failed insert or update, with the values bound
    // to secret columns written as ****: its detail may quote the whole row
    // ("Failing row contains (...)").
    QString writeErrorText(const QSqlQuery &query) const;

    // Runs the migrations of the versions from..to; what they report for the
    // person running the update is added to report, when given.
    bool runMigrations(double from, double to, QStringList *report = nullptr);
    // Whether the mapper's table is in the database; false with the error
    // text set when that cannot be read.
    bool tableExists(bool *exists);
    bool truncate(bool cascade);
    // Locks the stored row of the id until the caller's open transaction
    // ends, so that a check and the write it allows cannot be overtaken by
    // another station. False with the error text set when the statement
    // fails; a row that is not there locks nothing.
    bool lockRow(int id);
    bool createMappedTable(int mode);
    bool addForeignKey(const QString &table, const QString &name, const QString &column, const QString &refTable,
                       const QString &refColumn);
    // addForeignKey, unless the table has a constraint of that name already
    // (a table that was only created if missing keeps its constraints).
    bool addMissingForeignKey(const QString &table, const QString &name, const QString &column, const QString &refTable,
                              const QString &refColumn);
    void addColumn(const QString &definition);
    // An index of this table on the columns (a list of the mapper's own
    // column names, never outside text), unless one of that name exists; a
    // partial one when where holds its predicate (the program's own text,
    // with literal values, which is what lets the planner use it).
    bool addIndex(const QString &name, const QString &columns, bool unique = false, const QString &where = QString());

protected:
    // The most rows one statement of insertRows writes. A statement is
    // prepared once per number of rows, so a connection holds at most this
    // many of them per mapper.
    static constexpr int InsertChunk = 16;
    // The rows in as few statements as InsertChunk allows, each entity with
    // its id and version 1 as insert() gives them; their ids are in the
    // order of the list, as one insert() after another gives them. Stops at
    // the first statement that fails, with its error; the rows of the
    // statements before stay (with their entities' ids) unless the caller's
    // transaction is rolled back.
    virtual bool insertRows(const QList<HYXEntity *> &entities);

    void setMetaDataMap(HYXMetaDataMap *map) { m_metaDataMap = map; }
    // Whether every text of the entities fits its column and holds no NUL
    // (HYXColumnMap::textError); when not, the error text names each field
    // that does not, once, and nothing is written. Every insert and update
    // checks first, so the server's own refusal, which quotes the
    // statement, never reaches a user.
    bool checkTexts(const QList<HYXEntity *> &entities);
    // A blank text (a statement Qt refused without a word) is replaced by
    // why the connection cannot run statements, so a failure always says
    // what failed.
    void setError(const QString &text);
    // ThreadConnection::runRows with a failure kept as this mapper's error.
    bool runStatement(const QString &sql, const std::function<void(QSqlQuery &)> &bind,
                      const std::function<bool(QSqlQuery &)> &read = nullptr);
    // The lines of a document read with find() through the mapper of its
    // lines: they are owner's and go with it, and a failure to read them is
    // this mapper's error rather than a document without lines.
    template<typename Find> auto ownedRows(HYXDataMapper *lines, QObject *owner, Find find) -> decltype(find())
    {
        lines->clearError();
        auto rows = find();
        if (lines->hasError())
            setError(lines->takeError());
        for (auto *row : rows)
            row->setParent(owner);
        return rows;
    }
    using Binds = QList<QPair<QString, QVariant>>;
    // Entities of selectStatement() + " where " + condition, with the named
    // placeholders of the condition bound. A failing statement leaves its
    // text as the error text when recordError is true. Each condition text is
    // prepared once per thread connection and reused, so it takes its values
    // only through binds.
    QList<HYXEntity *> findWhere(const QString &condition, const Binds &binds, bool recordError = true);
    // findWhere with conditions that must all hold; the mapper joins them.
    QList<HYXEntity *> findWhere(const QStringList &conditions, const Binds &binds, bool recordError = true);
    HYXEntity *findFirstWhere(const QString &condition, const Binds &binds, bool recordError = true);
    // findWhere in the order a lookup offers the rows for the text typed in
    // it: first the row whose code is the text, then those whose code begins
    // with it, then the rest, each group in the order of then. codeColumn
    // and then are the program's own columns (qualified); the code is
    // compared lower-cased, and the text is bound, never pasted.
    QList<HYXEntity *> findLookup(const QStringList &conditions, const Binds &binds, const QString &codeColumn,
                                  const QString &text, const QStringList &then);
    // The rows of selectStatement() that meet every condition, newest first
    // by the key (a date column and the id column that breaks its ties, the
    // mapper's own, qualified by table); a paged criteria reads one page of
    // them, after the key of the page read before, and keeps the key of the
    // last row read and, on the first page, the count of every row that
    // meets the conditions (one aggregate statement). Null or unpaged
    // criteria read every row. The count adds countNarrowing (with
    // countBinds): conditions that every row the others give meets, so the
    // count stays the same, but that let the server find those rows by an
    // index rather than read the whole range. The page adds pageNarrowing
    // (with pageBinds): conditions that every row of this page meets (the
    // ids of the page's candidates, say, found by an index in key order).
    // A countSource replaces selectStatement() in the count: a statement
    // over fewer tables that gives one row for each row of the list under
    // the same conditions, so the count need not join them.
    QList<HYXEntity *> findPage(const QStringList &conditions, const Binds &binds, const QString &keyColumn,
                                const QString &idColumn, HYXPaging *paging,
                                const QStringList &countNarrowing = QStringList(), const Binds &countBinds = Binds(),
                                const QStringList &pageNarrowing = QStringList(), const Binds &pageBinds = Binds(),
                                const QString &countSource = QString());
    // What a page reads with each of its rows in the same statement: rows of
    // other tables joined to the page, whose rows are named "paged" there
    // (join, say "left join lateral (...) lines on true"), with the result
    // columns they add and their order within one row. A row of the page
    // repeats once per joined row: it loads once, and addRow is handed
    // every result row with it.
    struct PageWith
    {
        QString columns;
        QString join;
        QString order;
        std::function<void(QSqlQuery &, HYXEntity *)> addRow;
    };
    // findPage of a paged criteria, each row read with what with joins to it:
    // the count (on the first page) and the page are two statements.
    QList<HYXEntity *> findPageWith(const QStringList &conditions, const Binds &binds, const QString &keyColumn,
                                    const QString &idColumn, HYXPaging *paging, const PageWith &with);
    // The rows of selectStatement() whose column (qualified) holds each id
    // of the list, in one statement: in the list's order, then as stored,
    // and once per entry, so an id listed twice gives its rows twice, each
    // its own entities; entries gets each row's entry index. A failing
    // statement gives no rows and leaves its text as the error.
    QList<HYXEntity *> findEach(const QString &column, const QList<int> &ids, QList<int> *entries);
    // How many rows of selectStatement() (or of source, when given) meet
    // the condition, in one statement; -1 after reporting the failure.
    qint64 countWhere(const QString &condition, const Binds &binds, const QString &source = QString());

    // A query on the calling thread's connection.
    static QSqlQuery newQuery();
    // A value of the current row by result-column name, matched without
    // regard to case.
    static QVariant value(const QSqlQuery &query, const QString &column);
    // Rows a finder of this mapper read, as the entities it creates.
    template<class T> static QList<T *> typed(const QList<HYXEntity *> &rows)
    {
        QList<T *> list;
        list.reserve(rows.size());
        for (HYXEntity *row : rows)
            list.append(static_cast<T *>(row));
        return list;
    }

private:
    // Reports the failure of a whole document write as its mapper's error.
    friend class DocumentWrite;

    struct ThreadState;
    // The state of every mapper the calling thread used, by mapper serial.
    static QHash<quint64, ThreadState> &threadStates();
    // This mapper's state on the calling thread.
    ThreadState &threadState() const;
    void setLastStatement(const QString &sql);
    // Binds columnValues to the statement's first placeholders.
    void bindColumnValues(QSqlQuery &query, HYXEntity *entity) const;

    // The positions of values bound to secret columns in a statement that
    // writes rows of this table, each row's values after the row before:
    // its columns and then perRowExtra values of its own.
    QSet<int> secretPositions(int rows = 1, int perRowExtra = 0) const;
    // The server's text of the failed write with the values at masked
    // written as ****.
    static QString maskedErrorText(const QSqlQuery &query, const QSet<int> &masked);
    // The statement that inserts rows rows and returns their ids in the
    // order of its rows.
    QString insertRowsStatement(int rows) const;
    bool insertChunk(const QList<HYXEntity *> &entities);
    // The order field as a column of this table or a joined one (bare or
    // qualified by table name or join alias); empty for anything else.
    QString sortColumn(const QString &field) const;
    // The result column that holds a key column of the paging.
    QString keyAlias(const QString &column) const;
    // The page condition, order and limit after the caller's conditions,
    // with its values added to binds.
    static QString pageClause(HYXPaging *paging, const QString &keyColumn, const QString &idColumn, Binds *binds);
    // Counts the filter's rows into the paging when it reads its first page.
    bool countFirstPage(HYXPaging *paging, const QString &condition, const Binds &binds, const QString &source);
    HYXEntity *findOneValue(const QString &column, const QVariant &value);
    // Runs selectStatement() + " where " + condition through the thread's
    // reused statement; the query that holds the rows (the caller releases
    // them with finish()), or null after reporting the failure.
    QSqlQuery *execWhere(const QString &condition, const Binds &binds, bool recordError,
                         std::optional<QSqlQuery> &fresh);
    // Positions of this mapper's base and own columns under an alias in the
    // current result set.
    QVector<int> columnPositions(const QSqlQuery &query, const QString &alias) const;

    HYXMetaDataMap *m_metaDataMap = nullptr;
    // Keys this mapper's state on every thread; never reused.
    const quint64 m_serial;
    QList<HYXJoinMapper *> m_joins;
    QString m_name;
};

#endif
