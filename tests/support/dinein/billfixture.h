#ifndef BILLFIXTURE_H
#define BILLFIXTURE_H

#include "appcontext.h"
#include "appmessagebox.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "dineinmodule.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "formdriver.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "tabbayarmakanditempatdetail.h"
#include "testdatabase.h"

#include <QDate>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QtTest>

#include <memory>

// What the tests of billing a dine-in order stand on: the sales and printing
// tables, the cashier "Kasir" with its printer caught in place of the
// spooler, and orders and bills of one day.
namespace BillFixture {

const QString Cashier = QStringLiteral("Kasir");
const QDate Day(2026, 3, 14);

inline BusinessPenjualan *sales()
{
    return KovarBusinessRegistry::instance()->getSales();
}

inline void registerModules()
{
    PrintingFixture::registerModules();
    registerDineinModule();
    // The restaurant's own currency, the one its menu is priced in.
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

// The tables and the cashier; the capture backend for the bills goes into
// backend.
inline bool setUp(std::unique_ptr<CapturePrintBackend> &backend)
{
    if (!TestDatabase::createFresh() || !PrintingFixture::createTables() || !PrintingFixture::storeCashier(Cashier))
        return false;
    backend = std::make_unique<CapturePrintBackend>();
    backend->addPrinter(Cashier);
    sales()->clearErrors();
    return true;
}

inline void tearDown(std::unique_ptr<CapturePrintBackend> &backend)
{
    backend.reset();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// The stored order, read back as the tables screen reads it.
inline std::unique_ptr<EntityMakanDitempat> order(int id)
{
    return std::unique_ptr<EntityMakanDitempat>(sales()->findOrder(id));
}

// The invoice header's id of a bill of the order stored through the
// business object, paid as given; -1 when it was not stored.
inline int storeInvoice(int orderId, const QList<SalesFixture::Line> &lines, int paid)
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(orderId, Day, lines);
    Invoice *header = sale->getInvoice();
    header->setAmountPaid(new Money(header, paid, QStringLiteral("Rp")));
    header->calculateNetDue();
    return sales()->insertInvoice(sale.get()) ? header->getId() : -1;
}

// The amount a money field holds, -1 for none.
inline double amountOf(QWidget *form, const char *name)
{
    const MoneyEdit *field = form->findChild<MoneyEdit *>(QLatin1String(name));
    return field && field->getMoney() ? field->getMoney()->getAmount() : -1.0;
}

// Types into a number field and finishes the entry, as leaving the field does.
inline void enter(QWidget *form, const char *name, const QString &text)
{
    QVERIFY(Form::type(form, name, text));
    emit Form::edit(form, name)->editingFinished();
}

// The value a printed bill shows on the line of the label.
inline QString printed(const QByteArray &bill, const QString &label)
{
    const QStringList lines = QString::fromUtf8(bill).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(label + QLatin1Char(' ')))
            return line.section(QLatin1Char(':'), 1).trimmed();
    }
    return QStringLiteral("<no line>");
}

// The boxes shown, each as "title: text".
inline QStringList texts(const MessageBoxAnswers &boxes)
{
    QStringList list;
    for (const AppMessageBox::Shown &box : boxes.shown())
        list << box.title + QLatin1String(": ") + box.text.trimmed().remove(QLatin1Char('\r'));
    return list;
}

// The lines grid of a payment form.
inline QTableView *grid(QWidget *form)
{
    return form->findChild<TabBayarMakanDitempatDetail *>()->table();
}

inline int scalarInt(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

inline int invoiceCount(int orderId)
{
    return scalarInt(
        QStringLiteral("select count(*) from invoice_makan_ditempat where makan_ditempat_id = %1").arg(orderId));
}

}

#endif
