/*
 * Imports a legacy PostgreSQL database into the program's own through its business objects, as a
 * worker object on a thread of its own. process opens a named source connection, runs twelve steps
 * in a fixed order, each paired with the mappers of the tables it fills, and closes the connection
 * before emitting finished. The master-data steps go through convertRows, which reads every source
 * row, checks it, fills an entity, and inserts or updates it only when its column values changed.
 * Each message goes through report, which numbers it with a running counter; refused rows are also
 * logged. Table statistics are refreshed as rows accumulate and again after each step.
 */
#include "kovarconverter.h"

#include "appcontext.h"
#include "businessagent.h"
#include "businessbank.h"
#include "businessdataperusahaan.h"
#include "businessemployee.h"
#include "businessitem.h"
#include "businessjenisitem.h"
#include "businessmeja.h"
#include "businessmember.h"
#include "businesssatuan.h"
#include "businesssupplier.h"
#include "datamapperacquisition.h"
#include "datamapperacquisitiondetail.h"
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "datamapperdataperusahaan.h"
#include "datamapperemployee.h"
#include "datamapperitem.h"
#include "datamapperitemhistory.h"
#include "datamapperjenisitem.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "datamapperpayment.h"
#include "datamapperpaymentinvoice.h"
#include "datamappersatuan.h"
#include "datamapperstokawal.h"
#include "datamappersupplier.h"
#include "entityagent.h"
#include "entitybank.h"
#include "entitydataperusahaan.h"
#include "entityemployee.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "entitysatuan.h"
#include "entitysupplier.h"
#include "hyxlogger.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "legacyfigures.h"
#include "legacyvalues.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tablestatistics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

// Fixed name for the source connection; addDatabase under a name already in use replaces that
// connection.
const QString kSourceConnection = QStringLiteral("SOURCEDB");

// Account type of the accounts that the legacy database brings new.
constexpr int kLegacyAccountType = 1;

}

KovarConverter::KovarConverter(QObject *parent)
    : QObject(parent)
{
}

// Emits the status with the current counter, then advances it. The connecting message in process
// emits 0 without advancing, so the first report of a run is numbered 0 as well.
void KovarConverter::report(const QString &status)
{
    Q_EMIT onProgress(m_progressCount, status);
    ++m_progressCount;
}

// Reports the refusal, then writes it to the application logger when one is available.
void KovarConverter::refuse(const QString &refusal)
{
    report(refusal);
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(refusal);
}

void KovarConverter::process()
{
    // Reset so that each run of process numbers its messages from 0.
    m_progressCount = 0;
    Q_EMIT onProgress(0, QStringLiteral("connecting to the source db..."));
    if (!openSource()) {
        // closeSource still runs because addDatabase registered the connection name even though
        // open failed. finished is emitted so the thread quits and the dialog re-enables Convert.
        Q_EMIT onProgress(0, QStringLiteral("Can not connect to the source db: ") + sourceError());
        closeSource();
        Q_EMIT finished();
        return;
    }
    // Each step runs whatever the one before gave: later ones find the
    // rows of the earlier ones by their codes. The tables a step fills are
    // analysed as they fill, and before the next step reads them.
    PosMapperRegistry *mappers = PosMapperRegistry::instance();
    // Fetched once so the purchase and payment entries can list their detail mappers; a null
    // mapper gives a null detail entry rather than a call through null.
    DataMapperAcquisition *purchases = mappers->getAcquisition();
    DataMapperPayment *payments = mappers->getPayment();
    const QList<QPair<bool (KovarConverter::*)(), QList<HYXDataMapper *>>> steps {
        {&KovarConverter::convertCompanyProfile, {mappers->getDataPerusahaan()}},
        {&KovarConverter::convertItemTypes, {mappers->getJenisItem()}},
        {&KovarConverter::convertUnits, {mappers->getSatuan()}},
        {&KovarConverter::convertTables, {KovarMapperRegistry::instance()->getMeja()}},
        {&KovarConverter::convertAccounts, {mappers->getBank()}},
        {&KovarConverter::convertSuppliers, {mappers->getSupplier()}},
        {&KovarConverter::convertMembers, {mappers->getMember()}},
        {&KovarConverter::convertAgents, {mappers->getAgent()}},
        {&KovarConverter::convertEmployees, {mappers->getEmployee()}},
        {&KovarConverter::convertItems, {mappers->getItem(), mappers->getStokAwal()}},
        {&KovarConverter::convertPurchases,
         {purchases, purchases ? purchases->getDetailMapper() : nullptr, mappers->getItemHistory()}},
        {&KovarConverter::convertPayments,
         {payments, payments ? payments->getPaymentInvoiceMapper() : nullptr, purchases}},
    };
    // For each step: its table list is set, the row counter goes back to 0 and the threshold to
    // 100. The step is called through its member-function pointer, and its bool result is not
    // used. A final analyse then covers the rows added since the last threshold.
    for (const auto &step : steps) {
        m_stepTables = step.second;
        m_stepRows = 0;
        m_nextAnalysis = 100;
        (this->*step.first)();
        analyse();
    }
    m_stepTables.clear();
    closeSource();
    Q_EMIT finished();
}

// Example: the 100th row analyses and raises the threshold to 200, and the 200th analyses and
// raises it to 400. A 350-row step is thus analysed at 100 and 200, then once more by process at
// its end.
void KovarConverter::rowDone()
{
    if (++m_stepRows < m_nextAnalysis)
        return;
    // Doubling keeps the analyses few, whatever the step's size.
    m_nextAnalysis *= 2;
    analyse();
}

// Refreshes the statistics of every table the current step fills. refresh returns false and fills
// error on failure; the run then goes on.
void KovarConverter::analyse()
{
    // Statistics only make the statements quicker: a failure is logged.
    QString error;
    if (TableStatistics::refresh(m_stepTables, &error))
        return;
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(error);
}

// Uses whatever the setters stored, so they must all be called before process runs; a port never
// set stays 0.
bool KovarConverter::openSource()
{
    m_source = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kSourceConnection);
    m_source.setDatabaseName(m_databaseName);
    m_source.setHostName(m_host);
    m_source.setUserName(m_username);
    m_source.setPassword(m_password);
    m_source.setPort(m_port);
    // Numeric columns come as the legacy text, so that amounts are read to
    // the minor unit and a refusal names the value as it stands there.
    m_source.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // On false, sourceError gives the driver's message.
    return m_source.open();
}

QString KovarConverter::sourceError() const
{
    return m_source.lastError().text();
}

// The handle is reset before removeDatabase; removing a connection that a QSqlDatabase copy still
// references leaves it in use.
void KovarConverter::closeSource()
{
    // The connection belongs to this thread: it goes before the thread does.
    m_source.close();
    m_source = QSqlDatabase();
    QSqlDatabase::removeDatabase(kSourceConnection);
}

// Returns true when the business object holds no error. Otherwise it reports the operation, the
// value and the error text, and returns false. Callers clear errors before the lookup, so only its
// own errors count.
bool KovarConverter::lookedUp(HYXBusinessLogic *business, const QString &operation, const QString &value)
{
    if (!business->hasErrors())
        return true;
    report(operation + QLatin1Char(' ') + value + business->errorString());
    return false;
}

// Errors are cleared first so that a refusal lists only this write's problems; isNew chooses
// insert or update.
bool KovarConverter::save(HYXBusinessLogic *business, HYXEntity *entity, bool isNew, const QString &table,
                          const QString &rowName)
{
    business->clearErrors();
    if (isNew ? business->insert(entity) : business->update(entity))
        return true;
    // Each message of the store is one problem of the row.
    const QStringList problems = business->errorString().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    refuse(LegacyFigures::refusalOf(table, rowName, problems));
    return false;
}

bool KovarConverter::convertRows(const QString &title, const QString &table, const QString &codeColumn,
                                 HYXBusinessLogic *business, const Lookup &lookup,
                                 const std::function<HYXEntity *()> &create, const Fill &fill, const Check &check,
                                 const Prepare &prepare)
{
    // The query is forward-only, so the table is read as a stream without caching the rows already
    // passed.
    report(title);
    QSqlQuery query(m_source);
    query.setForwardOnly(true);
    // When the select fails, the step returns false at once, before any row and without the
    // closing "done".
    if (!query.exec(QStringLiteral("select * from ") + table))
        return false;
    bool result = true;
    // Latin-1 copy of the column name, kept alive for the whole loop because LegacyValues::code
    // takes a const char pointer.
    const QByteArray column = codeColumn.toLatin1();
    while (query.next()) {
        const QSqlRecord row = query.record();
        const QString code = LegacyValues::code(row, column.constData());
        // The check runs before prepare and before the row's own lookup, so a refused row is never
        // looked up by its code.
        const QString refusal = check ? check(row, code) : QString();
        if (!refusal.isEmpty()) {
            refuse(refusal);
            result = false;
            continue;
        }
        if (prepare)
            prepare(row);
        // Cleared right before the lookup so that lookedUp sees only what this lookup filed.
        business->clearErrors();
        std::unique_ptr<HYXEntity> entity(lookup(code));
        // A lookup that failed says nothing about the row: inserting it
        // then could store it twice.
        if (!lookedUp(business, QStringLiteral("findByCode"), code)) {
            result = false;
            continue;
        }
        // No entity found means a new row: create supplies a fresh entity, which the unique_ptr
        // owns just like a found one.
        const bool isNew = !entity;
        if (isNew)
            entity.reset(create());
        HYXDataMapper *mapper = business->getDataMapper();
        // The stored values are taken before fill, so the comparison after it shows whether the
        // source changed anything, while a new row is always written. Example: a supplier whose
        // source fields equal the stored ones compares equal and is not saved.
        const QVariantList stored = isNew ? QVariantList() : mapper->columnValues(entity.get());
        fill(entity.get(), row);
        if ((isNew || mapper->columnValues(entity.get()) != stored)
            && !save(business, entity.get(), isNew, table, code))
            result = false;
        // Counted whether or not the save succeeded; rows refused by the check or by a failed
        // lookup skip the count.
        rowDone();
    }
    // Reported after the loop even when rows were refused; the returned bool tells whether any
    // were refused.
    report(QStringLiteral("done"));
    return result;
}

// Only the first row of tblprs is read. When the table is empty or the select fails, the step
// returns false after its title, with no further message.
bool KovarConverter::convertCompanyProfile()
{
    report(QStringLiteral("Converting company profile"));
    QSqlQuery query(m_source);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from tblprs")) || !query.next())
        return false;
    const QSqlRecord row = query.record();
    BusinessDataPerusahaan *business = PosBusinessRegistry::instance()->getCompanyProfile();
    business->clearErrors();
    // getData may give no profile. A new entity is then filled and written through updateData, and
    // stored stays an empty list.
    std::unique_ptr<EntityDataPerusahaan> profile(business->getData());
    const QVariantList stored = profile ? business->getDataMapper()->columnValues(profile.get()) : QVariantList();
    if (!profile)
        profile = std::make_unique<EntityDataPerusahaan>();
    profile->setNamaPerusahaan(LegacyValues::text(row, "nama"));
    // Example: address lines "A" and "B" become "A B".
    profile->setAlamat(LegacyValues::text(row, "alamat") + QLatin1Char(' ') + LegacyValues::text(row, "alamat2"));
    profile->setTelp(LegacyValues::text(row, "telp"));
    profile->setFax(LegacyValues::text(row, "fax"));
    profile->setNPWP(LegacyValues::text(row, "npwp"));
    profile->setTanggalPKP(LegacyValues::text(row, "tglpkp"));
    // Unchanged profile: nothing is written, and a form open on it elsewhere keeps its version.
    if (business->getDataMapper()->columnValues(profile.get()) == stored) {
        report(QStringLiteral("done"));
        return true;
    }
    // A failure is reported with the store's error text through report, not refuse, so it does not
    // go to the log.
    if (!business->updateData(profile.get())) {
        report(business->errorString());
        return false;
    }
    report(QStringLiteral("done"));
    return true;
}

// Item types are keyed by kode; an existing type found by that code takes its name from
// keterangan.
bool KovarConverter::convertItemTypes()
{
    BusinessJenisItem *business = PosBusinessRegistry::instance()->getItemType();
    return convertRows(
        QStringLiteral("Converting item type"), QStringLiteral("tbljenisbrg"), QStringLiteral("kode"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntityJenisItem; },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *type = static_cast<EntityJenisItem *>(entity);
            type->setKode(LegacyValues::code(row, "kode"));
            type->setNama(LegacyValues::text(row, "keterangan"));
        });
}

// Units are keyed by the source's id column, which becomes their code.
bool KovarConverter::convertUnits()
{
    BusinessSatuan *business = PosBusinessRegistry::instance()->getUnit();
    return convertRows(
        QStringLiteral("Converting item unit"), QStringLiteral("tblsatuan"), QStringLiteral("id"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntitySatuan; },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *unit = static_cast<EntitySatuan *>(entity);
            unit->setKode(LegacyValues::code(row, "id"));
            unit->setNama(LegacyValues::text(row, "ket"));
        });
}

// Tables come from the Kovar business registry, while the other steps use the POS registry.
bool KovarConverter::convertTables()
{
    BusinessMeja *business = KovarBusinessRegistry::instance()->getTable();
    return convertRows(
        QStringLiteral("Converting tables"), QStringLiteral("tblmejacustomer"), QStringLiteral("kode"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntityMeja; },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *table = static_cast<EntityMeja *>(entity);
            table->setKode(LegacyValues::code(row, "kode"));
            table->setNama(LegacyValues::text(row, "namameja"));
        });
}

// Accounts are keyed by kode. fill never touches the type, so updating an existing account keeps
// the type it has.
bool KovarConverter::convertAccounts()
{
    BusinessBank *business = PosBusinessRegistry::instance()->getBank();
    return convertRows(
        QStringLiteral("Converting account"), QStringLiteral("tblbank"), QStringLiteral("kode"), business,
        [business](const QString &code) { return business->findByCode(code); },
        [] {
            // Only an account new to the database takes the legacy type: the
            // seeded sales, stock and cost accounts keep theirs.
            auto *account = new EntityBank;
            account->setAccountType(kLegacyAccountType);
            return account;
        },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *account = static_cast<EntityBank *>(entity);
            account->setKode(LegacyValues::code(row, "kode"));
            account->setNama(LegacyValues::text(row, "nama"));
        });
}

// Suppliers: the phone goes through orDash and the other text is copied as read; the kontak column
// fills the email.
bool KovarConverter::convertSuppliers()
{
    BusinessSupplier *business = PosBusinessRegistry::instance()->getSupplier();
    return convertRows(
        QStringLiteral("Converting suppliers"), QStringLiteral("tblsupplier"), QStringLiteral("kode"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntitySupplier; },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *supplier = static_cast<EntitySupplier *>(entity);
            supplier->setKode(LegacyValues::code(row, "kode"));
            supplier->setNama(LegacyValues::text(row, "supplier"));
            supplier->setAlamat(LegacyValues::text(row, "alamat"));
            supplier->setTelp(LegacyValues::orDash(LegacyValues::text(row, "telp")));
            supplier->setEmail(LegacyValues::text(row, "kontak"));
            supplier->setNoRek(LegacyValues::text(row, "rek"));
            supplier->setNoRekAtasNama(LegacyValues::text(row, "atsnama"));
            supplier->setNotes(LegacyValues::text(row, "keterangan"));
        });
}

// Members are keyed by barkode. Their diskon is also the discount percentage that the check tests.
bool KovarConverter::convertMembers()
{
    BusinessMember *business = PosBusinessRegistry::instance()->getMember();
    return convertRows(
        QStringLiteral("Converting members"), QStringLiteral("tblmember"), QStringLiteral("barkode"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntityMember; },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *member = static_cast<EntityMember *>(entity);
            member->setKode(LegacyValues::code(row, "barkode"));
            member->setNama(LegacyValues::text(row, "nama"));
            member->setAlamat(LegacyValues::text(row, "alamat"));
            member->setTelp(LegacyValues::orDash(LegacyValues::text(row, "notlp")));
            member->setEmail(LegacyValues::text(row, "email"));
            member->setDiscountPercentage(LegacyValues::number(row, "diskon"));
        },
        [](const QSqlRecord &row, const QString &code) {
            LegacyFigures figures(row, QStringLiteral("tblmember"), code);
            figures.percentage("diskon");
            return figures.refused() ? figures.refusal() : QString();
        });
}

// Agents pass address, phone and email through orDash, where suppliers pass only the phone; persen
// is checked as a percentage before the row is filled.
bool KovarConverter::convertAgents()
{
    BusinessAgent *business = PosBusinessRegistry::instance()->getAgent();
    return convertRows(
        QStringLiteral("Converting agents"), QStringLiteral("tblagent"), QStringLiteral("kode"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntityAgent; },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *agent = static_cast<EntityAgent *>(entity);
            agent->setKode(LegacyValues::code(row, "kode"));
            agent->setNama(LegacyValues::text(row, "agent"));
            agent->setAlamat(LegacyValues::orDash(LegacyValues::text(row, "alamat")));
            agent->setTelp(LegacyValues::orDash(LegacyValues::text(row, "tlp")));
            agent->setEmail(LegacyValues::orDash(LegacyValues::text(row, "email")));
            agent->setNoRek(LegacyValues::text(row, "rek"));
            agent->setNotes(LegacyValues::text(row, "keterangan"));
            agent->setCommisionPerc(LegacyValues::number(row, "persen"));
        },
        [](const QSqlRecord &row, const QString &code) {
            LegacyFigures figures(row, QStringLiteral("tblagent"), code);
            figures.percentage("persen");
            return figures.refused() ? figures.refusal() : QString();
        });
}

// Only id and nama come from the source. Address, phone and email are set to a dash on each fill,
// so an existing employee's values are replaced by dashes whenever the name differs.
bool KovarConverter::convertEmployees()
{
    BusinessEmployee *business = PosBusinessRegistry::instance()->getEmployee();
    return convertRows(
        QStringLiteral("Converting employees"), QStringLiteral("tblrpelayan"), QStringLiteral("id"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntityEmployee; },
        [](HYXEntity *entity, const QSqlRecord &row) {
            auto *employee = static_cast<EntityEmployee *>(entity);
            employee->setKode(LegacyValues::code(row, "id"));
            employee->setNama(LegacyValues::text(row, "nama"));
            const QString dash = QStringLiteral("-");
            employee->setAlamat(dash);
            employee->setTelp(dash);
            employee->setEmail(dash);
        });
}

// An item needs its type and unit. The check looks up the type, prepare looks up the unit, and
// fill hands both to the item. The three lambdas share type and unit by reference and rely on
// convertRows calling them in that order for each row.
bool KovarConverter::convertItems()
{
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    BusinessItem *business = registry->getItem();
    BusinessJenisItem *types = registry->getItemType();
    BusinessSatuan *units = registry->getUnit();
    // The row's item type and unit, found before the item itself.
    std::unique_ptr<EntityJenisItem> type;
    std::unique_ptr<EntitySatuan> unit;
    // A failed or empty unit lookup leaves unit null. Errors are cleared before and after, so they
    // do not reach the item lookup or later rows.
    const Prepare prepare = [&](const QSqlRecord &row) {
        units->clearErrors();
        unit.reset(units->findByCode(LegacyValues::code(row, "satuan")));
        units->clearErrors();
    };
    const Fill fill = [&](HYXEntity *entity, const QSqlRecord &row) {
        auto *item = static_cast<EntityItem *>(entity);
        item->setKode(LegacyValues::code(row, "kode"));
        item->setNama(LegacyValues::text(row, "nama"));
        // The prices are Money objects parented to the item, so they are destroyed with it.
        item->setHargaBeli(new Money(item, LegacyValues::number(row, "hargabeli"), QString()));
        item->setHargaJualLokal(new Money(item, LegacyValues::number(row, "hargajual"), QString()));
        item->setItemType(LegacyValues::integer(row, "tipeitem"));
        // The item holds them by weak pointer: they live as long as it.
        EntityJenisItem *jenis = type.release();
        if (jenis)
            jenis->setParent(item);
        item->setJenis(jenis);
        EntitySatuan *satuan = unit.release();
        if (satuan)
            satuan->setParent(item);
        item->setSatuan(satuan);
        item->setNotes(LegacyValues::text(row, "keterangan"));
        // rakitan equal to 1 marks a group item; any other value does not.
        item->setIsGroup(LegacyValues::integer(row, "rakitan") == 1);
        // Fixed account codes, set on every fill, so an existing item's own codes are replaced.
        item->setSalesAcctCode(QStringLiteral("4050"));
        item->setInventoryAcctCode(QStringLiteral("1200"));
        item->setCostOfSalesAcctCode(QStringLiteral("5000"));
    };
    const Check check = [&](const QSqlRecord &row, const QString &code) {
        LegacyFigures figures(row, QStringLiteral("tblbarang"), code);
        // An item has a type: one the source does not know is refused here,
        // not by the server at the write.
        const QString typeCode = LegacyValues::code(row, "jenisbrg");
        // A failed type lookup is filed as a refusal of the row, not reported as a failed lookup,
        // and the row is then left out.
        types->clearErrors();
        type.reset(types->findByCode(typeCode));
        if (types->hasErrors())
            figures.file(types->errorString());
        else
            figures.require(type != nullptr,
                            LegacyFigures::tr("jenisbrg \"%1\" is no item type of the source.").arg(typeCode));
        types->clearErrors();
        // Both prices go through the price test before the item type is checked.
        figures.price("hargajual");
        figures.price("hargabeli");
        // Read as a double, so a fractional tipeitem such as 1.5 matches neither allowed value and
        // is refused.
        const double itemType = LegacyValues::number(row, "tipeitem");
        figures.require(itemType == EntityItem::INVENTORY || itemType == EntityItem::SERVICE,
                        LegacyFigures::tr("tipeitem must be %1 (stock item) or %2 (service), not %3.")
                            .arg(int(EntityItem::INVENTORY))
                            .arg(int(EntityItem::SERVICE))
                            .arg(QString::number(itemType)));
        return figures.refused() ? figures.refusal() : QString();
    };
    return convertRows(
        QStringLiteral("Converting items"), QStringLiteral("tblbarang"), QStringLiteral("kode"), business,
        [business](const QString &code) { return business->findByCode(code); }, [] { return new EntityItem; }, fill,
        check, prepare);
}
