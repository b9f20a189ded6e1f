#ifndef ORDERLINELIST_H
#define ORDERLINELIST_H

#include "itemlinelist.h"

class HYXDialog;

namespace Ui {
class OrderLineList;
}

// The line list of an order form: the buttons add a menu item (F12, again
// and again until the picker is cancelled), add a stock item (F11, once),
// edit the selected lines (F2 or a double click) and delete them (Del). It
// works on any line whose Qt properties are Item, Qty, PriceEach, Total and
// Description; a form's own list says which pickers make and change its
// lines and which model shows them. A duplicate hands on its quantity,
// amount and note.
class OrderLineList : public ItemLineList
{
    Q_OBJECT

public:
    ~OrderLineList() override;

public Q_SLOTS:
    void on_btnAdd_clicked();
    void on_btnAddInv_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();

protected:
    // What a picker is opened for: a new line, or changing one (its item
    // then is locked).
    enum class PickerUse { AddLine, EditLine };

    // nextFocusWidget: where Tab in the grid moves the focus.
    OrderLineList(QWidget *parent, QWidget *nextFocusWidget);

    // A new picker of menu items or of stock items; the list deletes it.
    virtual HYXDialog *createMenuPicker(PickerUse use) = 0;
    virtual HYXDialog *createStockPicker(PickerUse use) = 0;

    QStringList mergedProperties() const override;
    QString duplicateQuestion(const QString &itemName) const override;
    void retranslate() override;

private:
    Ui::OrderLineList *ui;
};

// The list over lines of the class Line.
template<class Line> class OrderLineListOf : public OrderLineList
{
public:
    QList<Line *> getDetails() const { return typedLines<Line>(lines()); }
    void setDetails(const QList<Line *> &details) { setLines(QList<HYXEntity *>(details.cbegin(), details.cend())); }
    QList<Line *> getDeletedDetails() const { return typedLines<Line>(deletedLines()); }

protected:
    OrderLineListOf(QWidget *parent, QWidget *nextFocusWidget)
        : OrderLineList(parent, nextFocusWidget)
    {
    }
};

#endif
