#ifndef KOVARCONVERTER_H
#define KOVARCONVERTER_H

#include "foundbycode.h"

#include <QObject>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class EntityPayment;
class EntityPaymentInvoices;
class HYXBusinessLogic;
class HYXDataMapper;
class HYXEntity;
class QSqlQuery;
class QSqlRecord;

// Imports a legacy database (tables tbl...) into the program's database.
// Runs as a worker: move it to a thread of its own and start process()
// there. The legacy database is read through a connection of its own,
// opened and closed on that thread; every write goes through the business
// objects, on the calling thread's connection. onProgress numbers each
// message; failures arrive as messages too.
class KovarConverter : public QObject
{
    Q_OBJECT

public:
    explicit KovarConverter(QObject *parent = nullptr);

    void setHost(const QString &host) { m_host = host; }
    void setUsername(const QString &username) { m_username = username; }
    void setPassword(const QString &password) { m_password = password; }
    void setPort(int port) { m_port = port; }
    void setDatabaseName(const QString &databaseName) { m_databaseName = databaseName; }

    bool openSource();
    QString sourceError() const;

    bool convertCompanyProfile();
    bool convertItemTypes();
    bool convertUnits();
    bool convertTables();
    bool convertAccounts();
    bool convertSuppliers();
    bool convertMembers();
    bool convertAgents();
    bool convertEmployees();
    bool convertItems();
    bool convertPurchases();
    bool convertPayments();

public Q_SLOTS:
    void process();

Q_SIGNALS:
    void onProgress(int perc, QString status);
    void finished();
    // Belongs to the worker interface; failures travel as onProgress texts.
    void error(QString err);

private:
    using Lookup = std::function<HYXEntity *(const QString &code)>;
    using Fill = std::function<void(HYXEntity *entity, const QSqlRecord &row)>;
    using Prepare = std::function<void(const QSqlRecord &row)>;
    // Why the row with that code is refused, empty when it is not.
    using Check = std::function<QString(const QSqlRecord &row, const QString &code)>;

    void report(const QString &status);
    // A legacy row left out: its message goes to the report and the log.
    void refuse(const QString &refusal);
    // The step's tables are analysed as they fill: a fresh database's are
    // planned as the empty tables they were, and each lookup and insert
    // would read them whole. rowDone counts the step's rows and analyses
    // them at 100, 200, 400 and so on; analyse runs once more at its end.
    void rowDone();
    void analyse();
    void closeSource();
    // The row loop of the master-data steps: each row is found by its code
    // and updated where the source changed it, or inserted; a row the check
    // refuses is left out. A row kept as stored keeps its version, so a form
    // open on it on another terminal still saves.
    bool convertRows(const QString &title, const QString &table, const QString &codeColumn, HYXBusinessLogic *business,
                     const Lookup &lookup, const std::function<HYXEntity *()> &create, const Fill &fill,
                     const Check &check = Check(), const Prepare &prepare = Prepare());
    // Runs a lookup with the business object's earlier messages cleared, so
    // only what this lookup filed counts; reports its failure.
    bool lookedUp(HYXBusinessLogic *business, const QString &operation, const QString &value);
    // A lookup by code as lookedUp checks it, or what this step found for
    // the code before; false when the lookup failed.
    bool foundByCode(FoundByCode &found, HYXBusinessLogic *business, const Lookup &lookup, const QString &code,
                     HYXEntity **entity);
    // Inserts or updates the entity of the legacy row (named by its table
    // and code or number); a refusal of the store is reported as a refusal
    // of that row.
    bool save(HYXBusinessLogic *business, HYXEntity *entity, bool isNew, const QString &table, const QString &rowName);
    // The loop of the purchase and payment steps: each row of the table is
    // one document, its lines read with the prepared statement.
    bool convertDocuments(const QString &title, const QString &table, const QString &linesSql,
                          const std::function<bool(const QSqlRecord &, QSqlQuery &)> &convertOne);
    bool convertPurchase(const QSqlRecord &row, QSqlQuery &lines);
    // Why the purchase's header figures are refused, empty when they are not.
    QString purchaseFiguresRefusal(const QSqlRecord &row, const QString &no);
    bool convertPayment(const QSqlRecord &row, QSqlQuery &lines);
    // A line of a legacy supplier payment, read and checked.
    struct PaymentLine
    {
        QString purchaseNo;
        double paid = 0;
        double due = 0;
    };
    // The lines of the payment numbered no, each checked, and their sum
    // against its total; false when any fails, the refusal reported.
    bool readPaymentLines(const QSqlRecord &row, const QString &no, QSqlQuery &lines, QList<PaymentLine> *read);
    // The invoice lines of a new payment, each with the purchase it pays;
    // false when a purchase is not there (reported as a refusal) or its
    // lookup failed.
    bool paymentInvoices(EntityPayment *payment, const QList<PaymentLine> &read,
                         QList<EntityPaymentInvoices *> *invoices);

    QString m_host;
    QString m_username;
    QString m_password;
    int m_port = 0;
    QString m_databaseName;
    QSqlDatabase m_source;
    int m_progressCount = 0;
    // The tables the running step fills, and its rows so far.
    QList<HYXDataMapper *> m_stepTables;
    int m_stepRows = 0;
    int m_nextAnalysis = 100;
    // The purchase and payment steps' suppliers, accounts and items.
    FoundByCode m_suppliers;
    FoundByCode m_accounts;
    FoundByCode m_items;
};

#endif
