#ifndef DOCUMENTSCREENTEST_H
#define DOCUMENTSCREENTEST_H

#include "listscreendriver.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTableView;

// Base of the tests of the document list screens of purchasing and payables
// (orders, purchases, credit notes, supplier payments), as a clerk works
// them. Each test case gets a fresh database with the screen's tables; the
// rows of `buttons` only read and share one, with two documents of this
// month stored by the screen's test: each row presses one button or
// shortcut, and a last row checks that Clear Search goes back to this month,
// every supplier and the first choices, and that More pages through both.
class DocumentScreenTest : public QObject
{
    Q_OBJECT

public:
    struct Screen
    {
        QString tabClass;
        // The menu entry that opens the screen.
        QString menuAction;
        // The business object whose grants the user is given, and those grants.
        QString business;
        QStringList grants;
        // Text that narrows the two documents to one, and the actions pressed.
        QString filter;
        QList<ListScreen::Action> actions;
    };

protected:
    explicit DocumentScreenTest(const Screen &screen);

    // By default purchasing's.
    virtual void registerModules();
    // The screen's tables on the fresh database, after the security tables,
    // with the stock item "RICE"; its id, or -1. By default purchasing's.
    virtual int createTablesWithRice();
    // Two documents of this month, the second one narrowed to by the filter.
    virtual bool storeTwoDocuments() = 0;

    // Logs a user in with the screen's grants at the level.
    bool login(int grant) const;
    QWidget *open();
    template<class T> T *child(const char *name) const { return m_tab->findChild<T *>(QLatin1String(name)); }
    QTableView *table() const;
    // The numbers listed (first column), in their order, and the count shown.
    QStringList listed() const;
    QString count() const;
    void search() const;
    // Selects the row (every row when negative) with the focus in the list
    // and presses the key there.
    void selectAndPress(int row, Qt::Key key);

    // On the list of this month's documents numbered 1, 2 and 4 with the
    // running number of the key (2 of "S1" late on the last day, 4 of "S2",
    // 3 of "S1" the day after the month): the number is found whatever its
    // case, the supplier code in its field, the status at the index narrows
    // to the one numbered, the supplier to its documents, and the day after
    // the month counts when the range takes it in.
    void checkNarrowing(const QString &key, int statusIndex, int statusNumber);

    // Rows of a test by grant: ALL, OWNER, NONE.
    static void addGrantRows();

    QPointer<QWidget> m_tab;
    int m_rice = -1;
    QDate m_first;
    QDate m_last;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void buttons_data();
    void buttons();

private:
    void dropDatabase();
    ListScreen::Screen listScreen() const;

    Screen m_screen;
    bool m_hasDatabase = false;
    // The test function whose rows share the database; empty when none does.
    QString m_sharedBy;
};

#endif
