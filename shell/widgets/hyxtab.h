#ifndef HYXTAB_H
#define HYXTAB_H

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
class QEvent;
class QModelIndex;
class QTableView;
class HYXEntity;
class HYXEntityModel;
class HYXSortFilterProxyModel;

// Base of every screen shown as a main-window tab: it closes itself through a
// signal the main window listens to, turns a table view and an entity model
// into a sortable whole-row list, and reads the selected rows back.
class HYXTab : public QWidget
{
    Q_OBJECT

public:
    explicit HYXTab(QWidget *parent = nullptr);

    // Tells the main window (while the tab is still alive), then closes.
    void closeTab();

    // A new proxy owned by the tab.
    virtual HYXSortFilterProxyModel *createProxyModel();

    // Shows the model in the view through a new proxy, in the model's order
    // and without a sort indicator until the user sorts by a column; a
    // reload keeps the user's sort and its indicator; the view's header
    // becomes a SortedColumnHeader. The proxy the view showed before, when
    // this tab made it, is deleted: a list that reloads keeps one proxy,
    // not one per reload. The model keeps its own owner.
    void setupTableView(QTableView *view, HYXEntityModel *model);
    // Shows the model as setupTableView does and takes it over as the tab's
    // child: the model this call gave the view before is deleted, rows and
    // all, so a reload frees what the last one loaded.
    void showModel(QTableView *view, HYXEntityModel *model);
    // Deletes the model showModel gave the view; the view shows no rows.
    void dropModel(QTableView *view);
    // Widens each column of the view that shows less than its whole title
    // (the sorted one's with room for the arrow) or than a short text of its
    // first rows; a long text (a note, the dishes of an order) keeps to its
    // column and ends in "...". Then the columns share the view's width
    // (ColumnRoom); a dialog widens for what its list lacks. setupTableView
    // runs it, and once more when the screen has set widths of its own.
    static void fitColumns(QTableView *view);
    // The type id the model declares for the column (HYXEntityModel's
    // column types), through the view's proxies; QMetaType::UnknownType
    // for a model of another kind.
    static int columnType(const QTableView *view, int column);
    // Whether the column shows names or descriptions, which a list short of
    // room may cut (HYXEntityModel::addNameColumn).
    static bool isNameColumn(const QTableView *view, int column);
    // The width a column needs for that: its title, and the short texts of
    // its first rows.
    static int neededColumnWidth(const QTableView *view, int column);

    // The selected rows as the user sees them, mapped through the view's
    // proxy to rows of the model: the display value of column 0, the
    // entities' ids (0 for a row without one), the entities (rows without
    // one skipped).
    static QList<int> selectedIds(QTableView *view, QAbstractItemModel *model);
    static QList<int> selectedEntityIds(QTableView *view, HYXEntityModel *model);
    static QList<HYXEntity *> selectedEntities(QTableView *view, HYXEntityModel *model);

signals:
    void onclose(QWidget *tab);

public slots:
    // Posts F2 to the tab: Qt offers a posted key press to the shortcuts
    // first, so a double-clicked row opens as the Edit button's F2 does.
    void doubleClickedSlot(const QModelIndex &index);

protected:
    // A language change sets the texts again (retranslate) and the lists'
    // headers, so an open tab follows the switch.
    void changeEvent(QEvent *event) override;
    // The form's texts (retranslateUi) and those the screen set itself;
    // the base has none.
    virtual void retranslate();

private:
    QHash<QTableView *, QPointer<HYXEntityModel>> m_shownModels;

    static QList<int> selectedSourceRows(QTableView *view, const QAbstractItemModel *model);
    // The entity model the view shows through its proxies; null for a model
    // of another kind.
    static const HYXEntityModel *entityModel(const QTableView *view);
};

#endif
