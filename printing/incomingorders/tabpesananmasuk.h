#ifndef TABPESANANMASUK_H
#define TABPESANANMASUK_H

#include "hyxtab.h"

#include <QList>
#include <QPointer>

class BusinessPenjualan;
class EntityQueue;
class HYXEntity;
class QModelIndex;
class QTableView;
class QTimerEvent;
class QWidget;
class TableModelQueue;
class TableModelQueueMenu;

namespace Ui {
class TabPesananMasuk;
}

// The kitchen's incoming-orders queue: every open order, dine-in and
// take-away, with the time since it was taken, and the lines of the chosen
// order with their kitchen status. It reads the whole queue again every ten
// seconds; each reading frees the orders the one before loaded, so the
// screen can stay open all day. A refresh keeps what the user chose: the
// order (by kind and id) and its lines, the sort of both lists and the
// keyboard focus; Print and Send work from ids, and no refresh runs while
// either does (a box they show runs the event loop, and the timer with it).
class TabPesananMasuk : public HYXTab
{
    Q_OBJECT

public:
    explicit TabPesananMasuk(QWidget *parent = nullptr);
    ~TabPesananMasuk() override;

    void refresh();
    void showSelectedOrder();
    void showLines(const QList<HYXEntity *> &lines, int kind);
    void printSelected();

protected:
    void timerEvent(QTimerEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnRefresh_clicked();
    void on_tblQueue_clicked(const QModelIndex &index);
    void on_btnSendStatus_clicked();
    void on_btnPrint_clicked();
    void on_btnClose_clicked();

private:
    // Which order a queue row shows.
    struct OrderKey
    {
        int kind = 0;
        int id = -1;
    };
    // The column and order the user sorted a list by; column -1: unsorted.
    struct SortChoice
    {
        int column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
    };

    void fillStatusChoices();
    void dropLines();
    // Refreshes and shows again the order, and the lines of it, that were
    // chosen.
    void refreshKeepingChoice();
    void selectRememberedOrder();
    // The queue row selected in the list, remembered by its order; null
    // when none is selected.
    EntityQueue *rememberSelectedRow();
    void showCount();
    // The shown line of the kind with the id, or null once the lines shown
    // have changed.
    HYXEntity *shownLine(int kind, int id) const;
    static SortChoice sortChoice(const QTableView *view);
    static void sortAgain(QTableView *view, const SortChoice &choice);

    Ui::TabPesananMasuk *ui;
    QPointer<TableModelQueue> m_queueModel;
    QPointer<TableModelQueueMenu> m_linesModel;
    // A sales object of the screen's own, so that the failures of a queue
    // left running all day are logged and dropped, not kept.
    BusinessPenjualan *m_sales;
    int m_linesKind = 0;
    int m_timerId = 0;
    OrderKey m_remembered;
    // The lines' sort, kept while no lines are shown.
    SortChoice m_linesSort;
    // Set while a refresh, Print or Send runs: the timer's tick is dropped.
    bool m_busy = false;
};

#endif
