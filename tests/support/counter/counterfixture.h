#ifndef COUNTERFIXTURE_H
#define COUNTERFIXTURE_H

#include "appcontext.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "entityitem.h"
#include "formdriver.h"
#include "itemsfixture.h"
#include "kovarbusinessregistry.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include <memory>

// What the tests of the counter sale screens stand on: the sales and
// printing tables with the cashier "kasir" logged in, a cashier printer
// caught in place of the spooler, fried rice (60,000) and iced tea (30,000)
// on the menu, and a second cash account "1020".
namespace CounterFixture {

struct Menu
{
    int nasi = -1;
    int teh = -1;
};

// The tables and rows; the capture backend for the bills goes into backend.
inline bool setUp(std::unique_ptr<CapturePrintBackend> &backend, Menu *menu)
{
    if (!TestDatabase::createFresh() || !PrintingFixture::createTables()
        || !PrintingFixture::storeCashier(QStringLiteral("POS-80")))
        return false;
    backend = std::make_unique<CapturePrintBackend>();
    backend->addPrinter(QStringLiteral("POS-80"));
    BusinessItem *items = PosBusinessRegistry::instance()->getItem();
    const auto add = [items](const char *kode, const char *nama, double price) {
        auto item = ItemsFixture::newItem(QString::fromLatin1(kode), QString::fromLatin1(nama), EntityItem::SERVICE);
        item->setHargaJualLokal(new Money(item.get(), price, QString()));
        return items->insert(item.get()) ? item->getId() : -1;
    };
    menu->nasi = add("NSG", "Nasi Goreng", 60000);
    menu->teh = add("TEH", "Es Teh", 30000);
    KovarBusinessRegistry::instance()->getSales()->clearErrors();
    return menu->nasi > 0 && menu->teh > 0
        && TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                             "('1020', 'Checking Account', 1, true, 1)"));
}

inline void tearDown(std::unique_ptr<CapturePrintBackend> &backend)
{
    backend.reset();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Logs in "admin" holding the grant (0 none, 1 owner, 2 all) on every
// permission of "Sales"; the user's id, or -1.
inline int loginWithSalesGrant(int grantType)
{
    QStringList names;
    for (int key = 0; key <= BusinessPenjualan::HAPUS_BAYAR_KOMISI; ++key)
        names << QStringLiteral("permission %1").arg(key);
    return SecurityFixture::loginWithGrant(QStringLiteral("Sales"), names, grantType);
}

// Types the text into the form's field and leaves it, as a cashier does.
inline void enter(QWidget *form, const char *field, const QString &text)
{
    auto *edit = form->findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY(edit);
    // A form a screen just opened may not be the active window yet.
    QVERIFY(Form::activate(edit));
    edit->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), PatientWait::Ms);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Leaving the field finishes the editing.
    form->findChild<QWidget *>(QStringLiteral("txtNotes"))->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!edit->hasFocus(), PatientWait::Ms);
}

// The amount a money field holds, 0 for none.
inline double amountOf(QWidget *form, const char *field)
{
    auto *edit = form->findChild<MoneyEdit *>(QLatin1String(field));
    return edit && edit->getMoney() ? edit->getMoney()->getAmount() : 0.0;
}

inline QVariant column(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

}

#endif
