#ifndef ORDERLINELIST_H
#define ORDERLINELIST_H

#include "hyxentitymodel.h"
#include "hyxtab.h"

#include <QList>
#include <QPointer>

class EntityItem;
class HYXDialog;
class HYXEntity;
class HYXTableView;

namespace Ui {
class OrderLineList;
}

// The line list of an order form: the lines of one order in a grid with
// their count, and the buttons that add a menu item (F12, again and again
// until the picker is cancelled), add a stock item (F11, once), edit the
// selected lines (F2 or a double click) and delete them (Del). It works on
// any line whose Qt properties are Item, Qty, PriceEach, Total and
// Description; a form's own list says which pickers make and change its
// lines and which model shows them.
//
// A picked item already on the list is not added twice: the user is asked
// whether the existing line takes the new quantity, amount and note. The
// list writes nothing to the database and sums nothing: ItemAdded() tells
// the form that the lines may have changed.
//
// Ownership: the list only points to lines handed in with setLines; those
// a picker made are the list's children until the form hands them on
// (handOverNewLines). Delete moves a line to the deleted lines and frees
// nothing; a picked line merged into an existing one, or declined, is freed.
class OrderLineList : public HYXTab
{
    Q_OBJECT

public:
    ~OrderLineList() override;

    // Copies, in list order.
    QList<HYXEntity *> lines() const { return m_lines; }
    QList<HYXEntity *> deletedLines() const { return m_deletedLines; }
    // Replaces the lines and shows them; the deleted lines stay as they are.
    void setLines(const QList<HYXEntity *> &lines);
    // The position of the first line of the item, or -1.
    int indexOfItem(int itemId) const;
    // Makes the lines this list made (new picked lines, also deleted ones)
    // children of the owner, such as the order being built from them.
    void handOverNewLines(QObject *owner);

    // Shows the lines again in a new model.
    void refresh();

    HYXTableView *tableView() const { return m_view; }
    HYXEntityModel *model() const { return m_model; }

    // The item of a line, or null.
    static EntityItem *itemOf(const HYXEntity *line);

Q_SIGNALS:
    void ItemAdded();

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

    // Names the widget after its class and shows the empty list; the
    // form's list calls it once at the end of its constructor.
    void initialize();

    // A new picker of menu items or of stock items; the list deletes it.
    virtual HYXDialog *createMenuPicker(PickerUse use) = 0;
    virtual HYXDialog *createStockPicker(PickerUse use) = 0;
    // A new model over the lines, a child of this list.
    virtual HYXEntityModel *createModel(const QList<HYXEntity *> &lines) = 0;

    void retranslate() override;

private:
    // Runs a picker for a new line; true when it gave one, which was then
    // added or merged.
    bool pickLine(HYXDialog *picker);
    // Appends the picked line, or applies the duplicate rule.
    void addPicked(HYXEntity *picked);
    void editLine(HYXEntity *line);
    void showCount();

    Ui::OrderLineList *ui;
    HYXTableView *m_view;
    QPointer<HYXEntityModel> m_model;
    QList<HYXEntity *> m_lines;
    QList<HYXEntity *> m_deletedLines;
};

// The list over lines of the class Line.
template<class Line> class OrderLineListOf : public OrderLineList
{
public:
    QList<Line *> getDetails() const { return typed(lines()); }
    void setDetails(const QList<Line *> &details) { setLines(QList<HYXEntity *>(details.cbegin(), details.cend())); }
    QList<Line *> getDeletedDetails() const { return typed(deletedLines()); }

protected:
    OrderLineListOf(QWidget *parent, QWidget *nextFocusWidget)
        : OrderLineList(parent, nextFocusWidget)
    {
    }

private:
    static QList<Line *> typed(const QList<HYXEntity *> &entities)
    {
        QList<Line *> list;
        list.reserve(entities.size());
        for (HYXEntity *entity : entities)
            list.append(static_cast<Line *>(entity));
        return list;
    }
};

#endif
