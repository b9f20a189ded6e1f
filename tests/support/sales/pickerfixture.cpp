/*
 * Seeds four priced items for the order-line picker and drives its code box as a person would. The
 * helper types into txtCode, pauses past the lookup's suggestion delay, then reads or accepts what
 * its popup lists. typeAndList resets the lookup's row count to -1 before typing, so the wait can
 * tell a fresh search from an earlier one. pick builds on typeAndList, and cancel closes the form
 * by button or by key.
 */
#include "pickerfixture.h"

#include "businessitem.h"
#include "entityitem.h"
#include "formdriver.h"
#include "hyxtextboxextender.h"
#include "itemsfixture.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

namespace PickerFixture {

bool storeItems()
{
    BusinessItem *items = PosBusinessRegistry::instance()->getItem();
    // On a failed insert the business object's error is logged and false is returned, so the &&
    // chain below skips the remaining items.
    const auto add = [&](const char *kode, const char *nama, int type, const char *jenis, double price) {
        auto item = ItemsFixture::newItem(QString::fromLatin1(kode), QString::fromLatin1(nama), type,
                                          QString::fromLatin1(jenis));
        item->setHargaJualLokal(new Money(item.get(), price, QStringLiteral("Rp")));
        if (items->insert(item.get()))
            return true;
        qWarning() << items->errorString();
        return false;
    };
    return add("NSG", "Nasi Goreng", EntityItem::SERVICE, "FD", 25000.0)
        && add("TEH", "Es Teh Manis", EntityItem::SERVICE, "DR", 8000.0)
        && add("BRS", "Beras", EntityItem::INVENTORY, "FD", 12000.0)
        && add("AQU", "Aqua Botol", EntityItem::INVENTORY, "DR", 5000.0);
}

HYXTextBoxExtender *lookupOf(QWidget *form)
{
    return Form::edit(form, "txtCode")->findChild<HYXTextBoxExtender *>();
}

QStringList typeAndList(QWidget *form, const QString &text)
{
    HYXTextBoxExtender *lookup = lookupOf(form);
    // The popup is hidden and the row count set to -1 before typing, so rowCount() >= 0 afterwards
    // can come only from a search this text started.
    lookup->popup()->hide();
    lookup->setRowCount(-1);
    Form::type(form, "txtCode", text);
    // Sleeps SuggestDelayMs plus 50 ms, then polls for up to PatientWait::Ms.
    QTest::qWait(HYXTextBoxExtender::SuggestDelayMs + 50);
    if (!QTest::qWaitFor([lookup]() { return lookup->rowCount() >= 0; }, PatientWait::Ms))
        return {QStringLiteral("<no search>")};
    QStringList codes;
    for (int i = 0; i < lookup->popup()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = lookup->popup()->topLevelItem(i);
        // Disabled rows are left out. The codes are sorted so a comparison does not depend on the
        // popup's order.
        if (row->flags() & Qt::ItemIsEnabled)
            codes << row->text(0);
    }
    codes.sort();
    return codes;
}

void pick(QWidget *form, const QString &text)
{
    typeAndList(form, text);
    // The listing is not checked, so Return reaches the popup even when nothing was found.
    QTest::keyClick(lookupOf(form)->popup(), Qt::Key_Return);
}

QStringList typeEntries(QWidget *form)
{
    auto type = form->findChild<QComboBox *>(QStringLiteral("ddlType"));
    QStringList entries;
    // The loop tests the pointer, so a form without ddlType gives an empty list.
    for (int i = 0; type && i < type->count(); ++i)
        entries << type->itemText(i) + QLatin1Char('=') + type->itemData(i).toString();
    return entries;
}

QStringList storedTypeEntries()
{
    // The ids are read from jenis_item by code, so the expected data matches whatever ids the
    // database assigned.
    const QString drinks = QString::number(ItemsFixture::idOf(QStringLiteral("jenis_item"), QStringLiteral("DR")));
    const QString foods = QString::number(ItemsFixture::idOf(QStringLiteral("jenis_item"), QStringLiteral("FD")));
    return {QStringLiteral("All=-1"), QStringLiteral("Drinks=") + drinks, QStringLiteral("Foods=") + foods};
}

bool cancel(QWidget *form, bool escape)
{
    if (!escape) {
        Form::press(form, QDialogButtonBox::Cancel);
        return true;
    }
    // Esc is sent only once the form is the active window; otherwise no key is sent.
    if (!Form::activate(form))
        return false;
    QTest::keyClick(form, Qt::Key_Escape);
    return true;
}

}
