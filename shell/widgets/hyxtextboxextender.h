#ifndef HYXTEXTBOXEXTENDER_H
#define HYXTEXTBOXEXTENDER_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class HYXBusinessLogic;
class QEvent;
class QLineEdit;
class QObject;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// Lookup box of a line edit: half a second after the user's last edit it
// searches, shows the matches in a list under the line edit and writes the
// chosen row back. Subclasses supply the search, the cells and the text.
//
// Enter in the list, or a click on a row, chooses that row (the first row
// is current when the list opens). Leaving the box (Tab, Shift+Tab, Enter in
// a form, which moves on as Tab does, or a click elsewhere) chooses the
// record whose code is the text the user typed, when exactly one record has
// it, and cancels a search still to come.
class HYXTextBoxExtender : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SuggestDelayMs = 500;

    HYXTextBoxExtender(QLineEdit *lineEdit, HYXBusinessLogic *business);
    ~HYXTextBoxExtender() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    virtual void search(const QString &text);
    virtual QVariant itemData(int row, int column);
    virtual QString selectedText();
    // Chooses the record whose code is the text the user typed since the
    // last choice, as choosing its row does, when exactly one record has
    // that code; false, changing nothing, otherwise. A text the program
    // put in the box is never chosen again: it would refill what the form
    // holds (a line's price) with the record's own values.
    bool chooseTypedCode();

    void setColumnCount(int count);
    int columnCount() const { return m_columnCount; }
    void setRowCount(int count) { m_rowCount = count; }
    int rowCount() const { return m_rowCount; }
    void setHeaderLabels(const QStringList &labels);
    void setNextFocusWidget(QWidget *widget) { m_nextFocusWidget = widget; }
    QWidget *nextFocusWidget() const { return m_nextFocusWidget; }

    int selectedIndex() const { return m_selectedIndex; }
    QTreeWidgetItem *selectedItem() const { return m_selectedItem; }
    HYXBusinessLogic *business() const { return m_business; }
    void setBusiness(HYXBusinessLogic *business) { m_business = business; }
    QLineEdit *lineEdit() const { return m_lineEdit; }
    // The drop-down list, for the forms' tests.
    QTreeWidget *popup() const { return m_popup; }

Q_SIGNALS:
    void onSearchComplete();
    void onItemSelected();

public Q_SLOTS:
    void doneCompletion();
    void preventSuggest();
    void autoSuggest();
    void searchComplete();

protected:
    // The row of the only record whose code is the text, the matches of the
    // text read anew without showing them; -1 when no record or more than
    // one has it. A box that gives a row makes selectedText() answer by the
    // selected index. The base box knows no codes.
    virtual int rowOfCode(const QString &code);

private:
    void setUpPopup();
    void leave();
    bool handleLineEditEvent(QEvent *event);
    void fillRows();
    void fillNoResult();
    void closePopup();
    bool handlePopupKey(QEvent *event);

    HYXBusinessLogic *m_business;
    QLineEdit *m_lineEdit;
    QTreeWidget *m_popup;
    QTimer *m_timer;
    QTreeWidgetItem *m_selectedItem = nullptr;
    int m_columnCount = 0;
    int m_rowCount = 0;
    int m_selectedIndex = -1;
    QWidget *m_nextFocusWidget = nullptr;
    // What the user last typed, until a choice; the box holds another text
    // when the program set it.
    QString m_typed;
};

#endif
