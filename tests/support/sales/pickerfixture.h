#ifndef PICKERFIXTURE_H
#define PICKERFIXTURE_H

#include <QString>
#include <QStringList>

class HYXTextBoxExtender;
class QWidget;

// The items an order-line picker offers, and a person using its code box.
namespace PickerFixture {

// On top of the item tables: the menu items "NSG" Nasi Goreng (foods,
// 25,000) and "TEH" Es Teh Manis (drinks, 8,000), the stock items "BRS"
// Beras (foods, 12,000) and "AQU" Aqua Botol (drinks, 5,000).
bool storeItems();

// The lookup box on the form's code field "txtCode".
HYXTextBoxExtender *lookupOf(QWidget *form);
// The codes the lookup lists after a person typed the text and paused,
// sorted; "<no search>" when no search ran.
QStringList typeAndList(QWidget *form, const QString &text);
// Types the text, then Return on the first row the lookup lists.
void pick(QWidget *form, const QString &text);

// The entries of the form's type box "ddlType", each as "text=data".
QStringList typeEntries(QWidget *form);
// What a type box lists over the stored item types: "All=-1", then drinks
// and foods with their ids.
QStringList storedTypeEntries();

// Leaves the form by Esc or by its Cancel button; false if the form never
// became the active window for Esc.
bool cancel(QWidget *form, bool escape);

}

#endif
