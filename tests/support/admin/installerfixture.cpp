/*
 * Drives the installer synchronously and returns its progress as (percent, status) pairs, and can
 * reshape a fresh database into the earlier version's form so that upgrades can be tested. install
 * configures a KovarInstaller and hands it to runHere; statusesAt and count read the results
 * afterwards.
 */
#include "installerfixture.h"

#include "appcontext.h"
#include "hyxinstaller.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "testdatabase.h"

#include <QSignalSpy>
#include <QVariant>

namespace InstallerFixture {

Lines runHere(HYXInstaller *installer)
{
    // The spy is connected before process() starts, and because process runs on this thread, each
    // emission is recorded as it happens, in order.
    QSignalSpy spy(installer, &HYXInstaller::onProgress);
    installer->process();
    Lines lines;
    for (const QList<QVariant> &args : qAsConst(spy))
        lines.append({args.at(0).toInt(), args.at(1).toString()});
    return lines;
}

Lines install(int mode, HYXLogger *logger, const QString &adminName, const QString &adminPassword)
{
    KovarInstaller installer;
    installer.setMode(mode);
    installer.setLogger(logger);
    // The restaurant counts money as the test does (its fixtures' amounts
    // are in that currency); in en_US where the test set no locale.
    const QString configured = AppContext::instance()->getLocale();
    // An empty locale from AppContext falls back to en_US.
    installer.setLocale(configured.isEmpty() ? QStringLiteral("en_US") : configured);
    installer.setAdminUsername(adminName);
    installer.setAdminPassword(adminPassword);
    return runHere(&installer);
}

bool asEarlierVersion()
{
    // The second statement drops every single-column unique constraint on the five listed table
    // and column pairs, whatever the constraint is named; the last statement touches the
    // commission lines only where that table exists.
    const QStringList statements =
        {QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'"),
         QStringLiteral(
             "do $$ declare r record; begin "
             "for r in select c.conrelid::regclass as t, c.conname from pg_constraint c "
             "join pg_attribute a on a.attrelid = c.conrelid and a.attnum = c.conkey[1] "
             "where c.contype = 'u' and array_length(c.conkey, 1) = 1 and (c.conrelid::regclass::text, a.attname) in "
             "(('business', 'name'), ('permissions', 'permission_name'), ('users', 'username'), ('agent', 'kode'), "
             "('supplier', 'kode')) "
             "loop execute format('alter table %s drop constraint %I', r.t, r.conname); end loop; end $$"),
         QStringLiteral("update permissions set permission_name = 'Printer Configurations' where permission_key = 0 "
                        "and business_id in (select id from business where name = 'Printer Config')"),
         QStringLiteral("do $$ begin if to_regclass('komisi_agen_detail') is not null then "
                        "drop index if exists komisi_agen_detail_invoice_unique; "
                        "create index if not exists komisi_agen_detail_invoice on komisi_agen_detail (invoice_id); "
                        "end if; end $$")};
    // The statements run in order and stop at the first failure; any statements already run stay
    // applied.
    for (const QString &sql : statements) {
        if (!TestDatabase::exec(sql))
            return false;
    }
    return true;
}

QStringList statusesAt(const Lines &lines, int percent)
{
    QStringList texts;
    for (const auto &line : lines) {
        // The order of the reports is kept; a percent that matches no report gives an empty list.
        if (line.first == percent)
            texts.append(line.second);
    }
    return texts;
}

int count(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

}
