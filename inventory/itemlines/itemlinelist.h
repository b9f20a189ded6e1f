#ifndef ITEMLINELIST_H
#define ITEMLINELIST_H

#include "hyxentitymodel.h"
#include "hyxtab.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class EntityItem;
class HYXDialog;
class HYXEntity;
class HYXTableView;
class QBoxLayout;
class QLabel;

// The line page of a document form: the lines of one document, each of an
// item, in a grid with their count. A page adds lines from a line form
// (again and again until the form is cancelled, or once), edits the selected
// lines (F2 or a double click) and deletes them (Del). It works on any line
// whose Qt property Item is the line's item; the page of a document says
// which forms make and change its lines, which model shows them and what a
// duplicate hands on.
//
// A picked item already on the list is not added twice: the user is asked
// whether the existing line takes the new line's figures. The page writes
// nothing to the database and sums nothing: ItemAdded() tells the form that
// the lines may have changed.
//
// Ownership: the page only points to lines handed in with setLines; those a
// line form made are the page's children until the form hands them on
// (handOverNewLines). Delete moves a line to the deleted lines and frees
// nothing; a picked line merged into an existing one, or declined, is freed.
class ItemLineList : public HYXTab
{
    Q_OBJECT

public:
    ~ItemLineList() override;

    // Copies, in list order.
    QList<HYXEntity *> lines() const { return m_lines; }
    QList<HYXEntity *> deletedLines() const { return m_deletedLines; }
    // Replaces the lines and shows them; the deleted lines stay as they are.
    void setLines(const QList<HYXEntity *> &lines);
    // The position of the first line of the item, or -1.
    int indexOfItem(int itemId) const;
    // Makes the lines this page made (new picked lines, also deleted ones)
    // children of the owner, such as the document being built from them.
    void handOverNewLines(QObject *owner);

    // Shows the lines again in a new model.
    void refresh();

    HYXTableView *tableView() const { return m_view; }
    HYXEntityModel *model() const { return m_model; }

    // The item of a line, or null.
    static EntityItem *itemOf(const HYXEntity *line);

    template<class Line> static QList<Line *> typedLines(const QList<HYXEntity *> &entities)
    {
        QList<Line *> list;
        list.reserve(entities.size());
        for (HYXEntity *entity : entities)
            list.append(static_cast<Line *>(entity));
        return list;
    }

Q_SIGNALS:
    void ItemAdded();

protected:
    // nextFocusWidget: where Tab in the grid moves the focus.
    ItemLineList(QWidget *parent, QWidget *nextFocusWidget);

    // Puts the grid into the page's layout and names the count's label;
    // the page calls it once its form is set up.
    void placeGrid(QBoxLayout *layout, QLabel *countLabel);
    // Names the widget after its class and shows the empty list; the page
    // calls it once at the end of its constructor.
    void initialize();

    // A new model over the lines, a child of this page.
    virtual HYXEntityModel *createModel(const QList<HYXEntity *> &lines) = 0;
    // The line properties an existing line takes from a picked duplicate.
    virtual QStringList mergedProperties() const = 0;
    // The question asked before a picked duplicate is merged.
    virtual QString duplicateQuestion(const QString &itemName) const = 0;
    // Whether the user may add lines, change or delete a line; a refusal
    // has been told the user.
    virtual bool mayAdd() { return true; }
    virtual bool mayEdit(HYXEntity *) { return true; }
    virtual bool mayDelete(HYXEntity *) { return true; }

    // Runs new line forms, each added or merged, until one is cancelled
    // (once when repeat is false); the page deletes each form.
    void addLines(const std::function<HYXDialog *()> &newForm, bool repeat);
    // Runs the form for each selected line; a null form skips the line.
    void editSelected(const std::function<HYXDialog *(HYXEntity *)> &editForm);
    // Asks for each selected line and moves those confirmed to the deleted
    // lines.
    void deleteSelected();
    // Moves every line to the deleted lines at once, without asking.
    void takeOffAll();

    void showCount();
    void retranslate() override;

private:
    // The column of the item's name (of what a line is of), and the room
    // the grid keeps for it at least: a longer name ends in "...".
    static constexpr int NameColumn = 1;
    static constexpr int NameRoom = 200;

    // Fits every column to its title and short texts but the name's, which
    // takes the rest of the grid's width; the grid is never narrower than
    // those columns and the name's room.
    void fitLineColumns();
    // Runs a form for a new line; true when it gave one, which was then
    // added or merged.
    bool pickLine(HYXDialog *picker);
    // Appends the picked line, or applies the duplicate rule.
    void addPicked(HYXEntity *picked);
    void editLine(HYXDialog *editor, HYXEntity *line);

    HYXTableView *m_view;
    QLabel *m_count = nullptr;
    QPointer<HYXEntityModel> m_model;
    QList<HYXEntity *> m_lines;
    QList<HYXEntity *> m_deletedLines;
};

#endif
