#ifndef ITEMFILTEREDTAB_H
#define ITEMFILTEREDTAB_H

#include "hyxentitymodel.h"
#include "hyxtab.h"

#include <QPointer>
#include <QString>

class BusinessItem;
class HYXBusinessLogic;
class ItemTextBox;
class QAbstractButton;
class QLineEdit;
class QTableView;
class QWidget;

// Base of the stock lists narrowed to one item code (opening stock, stock
// takes): a filter with an item look-up (and Ctrl+F to reach it), Search,
// Refresh and Close. A screen says what it lists and what choosing an item
// in the look-up does.
class ItemFilteredTab : public HYXTab
{
    Q_OBJECT

public:
    ~ItemFilteredTab() override;

public Q_SLOTS:
    // Loads the list again with the filter's text, lower-cased.
    void refresh();

protected:
    struct Widgets
    {
        QLineEdit *filter = nullptr;
        QTableView *view = nullptr;
        QAbstractButton *search = nullptr;
        QAbstractButton *refresh = nullptr;
        QAbstractButton *close = nullptr;
    };

    ItemFilteredTab(HYXBusinessLogic *business, QWidget *parent);

    // Connects the widgets, loads the list and puts the focus in the filter;
    // the screen calls it once its form is set up.
    void setUpList(const Widgets &widgets);

    // The rows that match the filter in a new model, which the list takes
    // over; a failure stays filed with the business object.
    virtual HYXEntityModel *loadModel(const QString &filter) = 0;
    // An item was chosen in the look-up.
    virtual void itemSelected() = 0;

    HYXEntityModel *model() const { return m_model; }
    QTableView *view() const { return m_widgets.view; }
    ItemTextBox *lookup() const { return m_lookup; }
    BusinessItem *itemBusiness() const { return m_itemBusiness; }

private:
    HYXBusinessLogic *m_business;
    BusinessItem *m_itemBusiness;
    ItemTextBox *m_lookup = nullptr;
    Widgets m_widgets;
    QPointer<HYXEntityModel> m_model;
};

#endif
