// A till for the fault tests: a process of its own that bills one dine-in
// order through the payment form, as a cashier's terminal does, so that a
// test can kill it (kill -9) or stop its server at a chosen point.
//
//   system_terminal DATABASE pay|split ORDER_ID [--print] [--pause-at TEXT]
//
// It reaches the server through the KOVAR_TEST_PG* variables and prints on
// the print server CUPS_SERVER names, with bounds a busy machine meets. On
// standard output it writes
// "backend <pid>" once connected, "box <title>: <text>" for every message
// box, and "finished" when the form is done. With --pause-at it writes
// "paused" when a box whose text holds TEXT appears and reads one line from
// standard input before answering it, so the test can set up its fault
// there. Exit code 0 when the form stored its invoice.

#include "appmessagebox.h"
#include "billfixture.h"
#include "businesspenjualan.h"
#include "dialogbayarmakanditempat.h"
#include "entitymakanditempat.h"
#include "formdriver.h"
#include "printserverbounds.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

struct Options
{
    QString database;
    QString action;
    int orderId = -1;
    bool print = false;
    QString pauseAt;
};

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

bool parse(const QStringList &arguments, Options *options)
{
    if (arguments.size() < 4)
        return false;
    options->database = arguments.at(1);
    options->action = arguments.at(2);
    options->orderId = arguments.at(3).toInt();
    for (int i = 4; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--print"))
            options->print = true;
        else if (arguments.at(i) == QLatin1String("--pause-at") && i + 1 < arguments.size())
            options->pauseAt = arguments.at(++i);
        else
            return false;
    }
    return options->action == QLatin1String("pay") || options->action == QLatin1String("split");
}

bool connect(const QString &database)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    db.setHostName(TestDatabase::host());
    db.setPort(TestDatabase::port());
    db.setUserName(TestDatabase::user());
    db.setPassword(TestDatabase::password());
    db.setDatabaseName(database);
    db.setConnectOptions(QStringLiteral("options='-c client_min_messages=warning'"));
    if (!db.open())
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select pg_backend_pid()")) || !q.next())
        return false;
    say(QStringLiteral("backend %1").arg(q.value(0).toInt()));
    return true;
}

// The cashier's answers: yes to splitting and to ending the table, the
// bill printed only when asked for, OK to everything else (also to a
// failed print's offer to try again).
void answerBoxes(const Options &options)
{
    AppMessageBox::setAnswerer([options](const AppMessageBox::Shown &box) {
        const QString text = box.text.trimmed().remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        say(QStringLiteral("box %1: %2").arg(box.title, text));
        if (!options.pauseAt.isEmpty() && text.contains(options.pauseAt)) {
            say(QStringLiteral("paused"));
            std::string line;
            std::getline(std::cin, line);
        }
        if (text.contains(QLatin1String("Do you want to print this invoice?")))
            return options.print ? QMessageBox::Yes : QMessageBox::No;
        if (box.buttons & QMessageBox::Yes)
            return QMessageBox::Yes;
        return QMessageBox::Ok;
    });
}

// What the cashier pays: the grand total the form shows.
void payInFull(QWidget *form)
{
    Form::type(form, "txtPaid", QString::number(BillFixture::amountOf(form, "txtGrandTotal"), 'f', 0));
}

// One unit of the first line into group 1, then the split: the current bill
// is stored unpaid, the group's form is paid in full.
void split(DialogBayarMakanDitempat *form)
{
    QTableView *grid = BillFixture::grid(form);
    grid->clearSelection();
    grid->selectRow(0);
    {
        FormDriver driver;
        driver.onNextForm([](QDialog *dialog) {
            Form::type(dialog, "txtQtySplit", QStringLiteral("1"));
            Form::choose(dialog, "ddlGroupSplit", QStringLiteral("Grp 1"));
            Form::press(dialog, QDialogButtonBox::Ok);
        });
        Form::shortcut(form, Qt::Key_F4);
    }
    FormDriver driver;
    driver.onNextForm([](QDialog *dialog) {
        payInFull(dialog);
        Form::press(dialog, QDialogButtonBox::Save);
    });
    Form::shortcut(form, Qt::Key_F6);
}

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const PrintServerBounds bounds;
    Options options;
    if (!parse(app.arguments(), &options)) {
        say(QStringLiteral("usage: system_terminal DATABASE pay|split ORDER_ID [--print] [--pause-at TEXT]"));
        return 2;
    }
    BillFixture::registerModules();
    if (!connect(options.database) || !SecurityFixture::logIn(QStringLiteral("kasir"), QStringLiteral("rahasia"))) {
        say(QStringLiteral("no connection"));
        return 3;
    }
    answerBoxes(options);

    const std::unique_ptr<EntityMakanDitempat> order(BillFixture::sales()->findOrder(options.orderId));
    auto form = std::make_unique<DialogBayarMakanDitempat>();
    if (!order || !form->loadOrder(order.get())) {
        say(QStringLiteral("order not loaded"));
        return 4;
    }
    form->show();
    Form::activate(form.get());
    if (options.action == QLatin1String("split")) {
        split(form.get());
    } else {
        payInFull(form.get());
        Form::press(form.get(), QDialogButtonBox::Save);
    }
    const bool stored = form->hasStoredInvoice() && !form->isVisible();
    say(QStringLiteral("finished"));
    return stored ? 0 : 1;
}
