/*
 * Seeds the point-of-sale layer of a new database on top of what AppInstaller installs. This
 * layer's mappers and permissions are added after the base layer's, and on a fresh install the
 * starter data follows. Each free function in the anonymous namespace fetches one business object
 * from PosBusinessRegistry and returns quietly when it is absent. It then builds entities from a
 * static table and passes any failure text to the status line through a ReportFailure callback.
 * The order of the steps in insertInitialData matters: item types, the unit and the accounts must
 * exist before insertItems looks them up by code, and the items must exist before their
 * components.
 */
#include "posinstaller.h"

#include "appbusinessregistry.h"
#include "businessbank.h"
#include "businessconfiguration.h"
#include "businessdataperusahaan.h"
#include "businessemployee.h"
#include "businessgroupeditem.h"
#include "businessitem.h"
#include "businessjenisitem.h"
#include "businesskey.h"
#include "businessmember.h"
#include "businesssatuan.h"
#include "businesssupplier.h"
#include "entityappconfig.h"
#include "entitybank.h"
#include "entitydataperusahaan.h"
#include "entityemployee.h"
#include "entitygroupeditem.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "entitykey.h"
#include "entitymember.h"
#include "entitysatuan.h"
#include "entitysupplier.h"
#include "installmode.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"

#include <QCoreApplication>
#include <QHash>
#include <QLatin1Char>

#include <functional>

namespace {

using ReportFailure = std::function<void(const QString &)>;

// Writes the profile with updateData rather than insert, unlike the other seeds; a false return
// hands the business object's error text to report.
void insertCompanyProfile(const ReportFailure &report)
{
    // Without the master-data module there is no profile to seed.
    BusinessDataPerusahaan *business = PosBusinessRegistry::instance()->getCompanyProfile();
    if (!business)
        return;
    EntityDataPerusahaan profile;
    profile.setNamaPerusahaan(QStringLiteral("VelkApp"));
    profile.setAlamat(QStringLiteral("Denpasar"));
    profile.setTelp(QStringLiteral("0361 555 0100"));
    if (!business->updateData(&profile))
        report(business->errorString());
}

// The fixed default accounts that the forms look up by code.
void insertAccounts(const ReportFailure &report)
{
    BusinessBank *business = PosBusinessRegistry::instance()->getBank();
    if (!business)
        return;
    // Each row pairs a fixed account code with a name marked by QT_TRANSLATE_NOOP, so translation
    // tools collect it while the table holds the English source text, and a plain account type
    // number.
    struct Row
    {
        const char *kode;
        const char *nama;
        int type;
    };
    // The table order is the insert order, not the code order. insertItems later resolves three of
    // these codes: 4050 for sales, 1200 for inventory and 5000 for cost of sales.
    static const Row rows[] = {{"1010", QT_TRANSLATE_NOOP("AppInstaller", "Cash on Hand"), 1},
                               {"1020", QT_TRANSLATE_NOOP("AppInstaller", "Checking Account"), 1},
                               {"5000", QT_TRANSLATE_NOOP("AppInstaller", "Cost of Sales"), 9},
                               {"1200", QT_TRANSLATE_NOOP("AppInstaller", "Inventory"), 8},
                               {"2000", QT_TRANSLATE_NOOP("AppInstaller", "Accounts Payable"), 2},
                               {"1100", QT_TRANSLATE_NOOP("AppInstaller", "Account Receivable"), 3},
                               {"6650", QT_TRANSLATE_NOOP("AppInstaller", "Commisions and Fees Expense"), 5},
                               {"4050", QT_TRANSLATE_NOOP("AppInstaller", "Sales of Materials"), 4}};
    for (const Row &row : rows) {
        EntityBank account;
        account.setKode(QLatin1String(row.kode));
        // translate looks the source text up under the same context it was marked with, so the
        // stored name is in the language active during installation.
        account.setNama(QCoreApplication::translate("AppInstaller", row.nama));
        account.setAccountType(row.type);
        // A failed insert is reported and the loop goes on with the next row, so one failure does
        // not stop the rest.
        if (!business->insert(&account))
            report(business->errorString());
    }
}

// The sample items are foods counted in kilograms; the items seed finds
// these rows by their codes "mkn" and "kg".
void insertItemTypes(const ReportFailure &report)
{
    BusinessJenisItem *business = PosBusinessRegistry::instance()->getItemType();
    if (!business)
        return;
    // insertItems looks up only the "mkn" row.
    static const char *const rows[][2] = {{"mkn", QT_TRANSLATE_NOOP("AppInstaller", "Foods")},
                                          {"mnm", QT_TRANSLATE_NOOP("AppInstaller", "Drinks")}};
    for (const auto &row : rows) {
        EntityJenisItem type;
        type.setKode(QLatin1String(row[0]));
        type.setNama(QCoreApplication::translate("AppInstaller", row[1]));
        if (!business->insert(&type))
            report(business->errorString());
    }
}

// Seeds the one unit, code "kg", that every sample item is given.
void insertUnit(const ReportFailure &report)
{
    BusinessSatuan *business = PosBusinessRegistry::instance()->getUnit();
    if (!business)
        return;
    EntitySatuan unit;
    unit.setKode(QStringLiteral("kg"));
    unit.setNama(QCoreApplication::translate("AppInstaller", "Kilogram"));
    if (!business->insert(&unit))
        report(business->errorString());
}

// A missing account leaves the code as it stands; the database then decides.
QString accountCode(BusinessBank *accounts, const QString &code)
{
    // A null accounts object is handled the same as a missing code. Example: with account 4050
    // stored, its stored code comes back; with no bank business object, "4050" comes back
    // unchanged.
    EntityBank *account = accounts ? accounts->findByCode(code) : nullptr;
    return account ? account->getKode() : code;
}

// Parent and component are looked up among the seeded items; an item whose
// insert failed still has no id, and the database refuses the row.
void insertComponents(const QHash<QString, EntityItem *> &items, const ReportFailure &report)
{
    BusinessGroupedItem *business = PosBusinessRegistry::instance()->getGroupedItem();
    if (!business)
        return;
    struct Row
    {
        const char *parent;
        const char *original;
        int jumlah;
    };
    // "fr" is made of 2 of "ns" and 1 of "aym". "llp" is flagged as a group in insertItems but
    // gets no component rows here.
    static const Row rows[] = {{"fr", "ns", 2}, {"fr", "aym", 1}};
    for (const Row &row : rows) {
        EntityGroupedItem component;
        // QHash::value returns nullptr for a code not in the map, so a missing parent or component
        // reaches insert as a null pointer.
        component.setParent(items.value(QLatin1String(row.parent)));
        component.setOriginal(items.value(QLatin1String(row.original)));
        component.setJumlah(row.jumlah);
        // Reported and skipped like the other seeds; the second row is still tried after the first
        // fails.
        if (!business->insert(&component))
            report(business->errorString());
    }
}

// Two stock items and two menu items built from them. The item's insert
// stores its opening-stock row with it.
void insertItems(const ReportFailure &report)
{
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    BusinessItem *business = registry->getItem();
    if (!business)
        return;
    // Looked up once and shared by every item, so insertItemTypes and insertUnit must have run
    // before this.
    EntityJenisItem *jenis = registry->getItemType()->findByCode(QStringLiteral("mkn"));
    EntitySatuan *satuan = registry->getUnit()->findByCode(QStringLiteral("kg"));
    BusinessBank *accounts = registry->getBank();
    // Resolved once before the loop, so every item carries the same three account codes.
    const QString salesCode = accountCode(accounts, QStringLiteral("4050"));
    const QString inventoryCode = accountCode(accounts, QStringLiteral("1200"));
    const QString costOfSalesCode = accountCode(accounts, QStringLiteral("5000"));
    struct Row
    {
        const char *kode;
        const char *nama;
        int hargaBeli;
        int hargaJual;
        int itemType;
        bool isGroup;
    };
    // "aym" and "ns" are INVENTORY items that are not groups; "fr" and "llp" are SERVICE items
    // flagged as groups. The buy and sell prices go to Money as they stand, e.g. 3 and 5 for "fr".
    static const Row rows[] = {
        {"aym", QT_TRANSLATE_NOOP("AppInstaller", "Fried Chicken"), 1, 2, EntityItem::INVENTORY, false},
        {"ns", QT_TRANSLATE_NOOP("AppInstaller", "Rice"), 1, 2, EntityItem::INVENTORY, false},
        {"fr", QT_TRANSLATE_NOOP("AppInstaller", "Fried Rice"), 3, 5, EntityItem::SERVICE, true},
        {"llp", QT_TRANSLATE_NOOP("AppInstaller", "Rice with fresh vegetables"), 4, 6, EntityItem::SERVICE, true}};
    // The items outlive the loop: the components refer to them.
    QObject owner;
    // Keyed by the code read back from each item, so insertComponents finds "fr", "ns" and "aym"
    // by the same strings the table uses.
    QHash<QString, EntityItem *> items;
    for (const Row &row : rows) {
        // Parented to owner, so every item is deleted when owner leaves scope at the end of this
        // function, after insertComponents has used them.
        auto *item = new EntityItem(&owner);
        item->setKode(QLatin1String(row.kode));
        item->setNama(QCoreApplication::translate("AppInstaller", row.nama));
        item->setJenis(jenis);
        item->setSatuan(satuan);
        // An empty currency takes the configured locale's.
        item->setHargaBeli(new Money(item, row.hargaBeli, QString()));
        item->setHargaJualLokal(new Money(item, row.hargaJual, QString()));
        item->setItemType(row.itemType);
        item->setIsGroup(row.isGroup);
        item->setSalesAcctCode(salesCode);
        item->setInventoryAcctCode(inventoryCode);
        item->setCostOfSalesAcctCode(costOfSalesCode);
        // A failed item is reported but still goes into the map, so its component rows are still
        // attempted.
        if (!business->insert(item))
            report(business->errorString());
        items.insert(item->getKode(), item);
    }
    // Called here, while owner still holds the items the components point to.
    insertComponents(items, report);
}
}

// Calls instance() on both POS registries before any install step runs, and keeps the base
// registry's key-table business object for insertKey.
PosInstaller::PosInstaller(QObject *parent)
    : AppInstaller(parent)
{
    PosMapperRegistry::instance();
    PosBusinessRegistry::instance();
    m_keyTableBusiness = AppBusinessRegistry::instance()->getKeyTable();
}

// The base layer's mappers come first, then this layer's, each announced with the "installing: "
// prefix.
void PosInstaller::addMappers()
{
    AppInstaller::addMappers();
    addLayerMappers(PosMapperRegistry::instance()->getAll(), tr("installing: "));
}

// Same order as addMappers: the base layer's permissions first, then this layer's.
void PosInstaller::registerPermissions()
{
    AppInstaller::registerPermissions();
    registerLayer(PosBusinessRegistry::instance()->getAll(), tr("installing: "));
}

// The base initial data is inserted in every mode; the POS sample data only when the mode is
// Fresh.
void PosInstaller::insertInitialData()
{
    AppInstaller::insertInitialData();
    if (getMode() != InstallMode::Fresh)
        return;
    setStatus(tr("POS Data"));
    // Failures become status lines instead of stopping the install, so every later seed still
    // runs.
    const ReportFailure report = [this](const QString &text) { setStatus(text); };
    insertCompanyProfile(report);
    insertAccounts(report);
    insertItemTypes(report);
    insertUnit(report);
    insertSuppliers();
    // Needs the item types, the unit and the accounts inserted just above.
    insertItems(report);
    insertKeys();
    insertMember();
    insertEmployee();
    // Set just before the printer configuration is written.
    m_printerTypeName = QStringLiteral("GENERIC-ESC-POS");
    insertCashierPrinter();
}

// Six document-number keys. Each key's format is its prefix quoted, followed by month and
// two-digit year; "TPH" gets 'TPH'MMyy.
void PosInstaller::insertKeys()
{
    insertKey(QStringLiteral("PO"), tr("Purchase Order Key"));
    insertKey(QStringLiteral("NB"), tr("Purchases Key"));
    insertKey(QStringLiteral("NR"), tr("Credit Note Key"));
    insertKey(QStringLiteral("TPH"), tr("Payment Key"));
    insertKey(QStringLiteral("KK"), tr("Cash Flow Key"));
    insertKey(QStringLiteral("TR"), tr("Accounting Transaction Key"));
}

void PosInstaller::insertKey(const QString &keyName, const QString &description)
{
    EntityKey key;
    key.setKeyName(keyName);
    // Quoted, the key is a literal of the date pattern: "PO0316..." rather
    // than letters read as date fields.
    key.setFormat(QLatin1Char('\'') + keyName + QLatin1Char('\'') + QStringLiteral("MMyy"));
    key.setDescription(description);
    // Goes through the key-table business object the constructor kept.
    insertReported(m_keyTableBusiness, &key);
}

void PosInstaller::insertEmployee()
{
    // Without the master-data module there is no employee to seed.
    BusinessEmployee *business = PosBusinessRegistry::instance()->getEmployee();
    if (!business)
        return;
    EntityEmployee employee;
    employee.setKode(QStringLiteral("emp1"));
    employee.setNama(QStringLiteral("Waitress 1"));
    employee.setTelp(QStringLiteral("0361 555 0123"));
    employee.setAlamat(QStringLiteral("Jl. Raya Kuta 12"));
    employee.setEmail(QStringLiteral("waitress1@example.com"));
    insertReported(business, &employee);
}

void PosInstaller::insertSuppliers()
{
    // Without the master-data module there are no suppliers to seed.
    BusinessSupplier *business = PosBusinessRegistry::instance()->getSupplier();
    if (!business)
        return;
    // Each row is, in order, code, name, address, phone and email, read by index below.
    const QStringList rows[] = {
        {QStringLiteral("SUP1"), QStringLiteral("PT Supplier 1"), QStringLiteral("Jl. Gatot Subroto 10, Denpasar"),
         QStringLiteral("0361 555 0101"), QStringLiteral("sales@supplier1.example.com")},
        {QStringLiteral("SUP2"), QStringLiteral("PT Supplier 2"), QStringLiteral("Jl. Sunset Road 25, Kuta"),
         QStringLiteral("0361 555 0102"), QStringLiteral("sales@supplier2.example.com")}};
    for (const QStringList &row : rows) {
        EntitySupplier supplier;
        supplier.setKode(row.at(0));
        supplier.setNama(row.at(1));
        supplier.setAlamat(row.at(2));
        supplier.setTelp(row.at(3));
        supplier.setEmail(row.at(4));
        insertReported(business, &supplier);
    }
}

void PosInstaller::insertMember()
{
    // Without the master-data module there is no member to seed.
    BusinessMember *business = PosBusinessRegistry::instance()->getMember();
    if (!business)
        return;
    EntityMember member;
    member.setKode(QStringLiteral("m123"));
    member.setNama(QStringLiteral("member 1"));
    member.setAlamat(QStringLiteral("Jl. Teuku Umar 5, Denpasar"));
    member.setTelp(QStringLiteral("0361 555 0111"));
    member.setEmail(QStringLiteral("member1@example.com"));
    insertReported(business, &member);
}

// Stores the cashier printer settings as one JSON-valued config entry under "cashier_printer".
// Every value is a string, the numbers included.
void PosInstaller::insertCashierPrinter()
{
    EntityAppConfig config;
    config.setKey(QStringLiteral("cashier_printer"));
    config.setIsStoredAsJSON(true);
    config.setNamedValue(QStringLiteral("auto_cutter"), QStringLiteral("No"));
    config.setNamedValue(QStringLiteral("format"), receiptTemplate());
    config.setNamedValue(QStringLiteral("notes"), tr("Thank You"));
    config.setNamedValue(QStringLiteral("no_of_copy"), QStringLiteral("1"));
    // Forty columns, the same width as the separator in receiptTemplate.
    config.setNamedValue(QStringLiteral("column_paper"), QStringLiteral("40"));
    config.setNamedValue(QStringLiteral("no_of_blank_lines"), QStringLiteral("4"));
    config.setNamedValue(QStringLiteral("printer_name"), QStringLiteral("GenericDotMatrix"));
    config.setNamedValue(QStringLiteral("printer_type"), getPrinterTypeName());
    insertReported(m_configurationBusiness, &config);
}

// Builds the receipt layout as text with brace placeholders, one per line. The empty QString gives
// a blank line after the company address.
QString PosInstaller::receiptTemplate()
{
    // Forty dashes, matching column_paper.
    const QString separator(40, QLatin1Char('-'));
    const QStringList lines = {
        QStringLiteral("{company_name}"),
        QStringLiteral("{company_address}"),
        QString(),
        QStringLiteral("No. : {trans_no} Cashier : {operator}"),
        QStringLiteral("Table: {table}    Guest : {guest}"),
        QStringLiteral("Member : {memberno}"),
        separator,
        QStringLiteral("{items}"),
        separator,
        QStringLiteral("Sub total : {subtotal}"),
        QStringLiteral("Tax : {tax}"),
        QStringLiteral("Discount : {disc_amount}"),
        QStringLiteral("Member Cashier : {member_disc_amount}"),
        QStringLiteral("Deposit : {deposit}"),
        QStringLiteral("Service : {service}"),
        QStringLiteral("Due : {due}"),
        QStringLiteral("Charge : {charge}"),
        separator,
        QStringLiteral("Grand Total: {grand_total}"),
        QStringLiteral("Amount Paid : {amount_paid}"),
        QStringLiteral("Credit Amount : {credit_amount}"),
        QStringLiteral("Change : {change}"),
        separator,
        QStringLiteral("{print_time}"),
        QStringLiteral("{note}")};
    QString text;
    // Every line, the last included, ends with CR LF, so the text ends with a line break.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
