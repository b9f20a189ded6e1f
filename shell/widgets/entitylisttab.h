#ifndef ENTITYLISTTAB_H
#define ENTITYLISTTAB_H

#include "hyxentitymodel.h"
#include "hyxtab.h"

#include <QPointer>
#include <QString>

class HYXBusinessLogic;
class HYXDialog;
class HYXEntity;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QTableView;

// Base of the screens that list one kind of record: a filter with Search
// (and Ctrl+F to reach it), the list with its count, Add, Edit, Delete,
// Refresh and Close. Edit and Delete work by the selected ids, load each
// record again and check the grant for it, so an OWNER grant covers only
// the user's own records; the list reloads after every edit and once after
// the deletions. A screen says only what differs: its rows, its form and
// its delete question.
class EntityListTab : public HYXTab
{
    Q_OBJECT

public:
    // Loads the list again with the filter's text.
    void refresh();

protected:
    // The business object's permission keys of the actions. The list-wide
    // checks ask the edit or delete grant once before the selected records
    // are checked one by one.
    struct Permissions
    {
        int add = 0;
        int edit = 0;
        int remove = 0;
        bool checkEditFirst = false;
        bool checkDeleteFirst = false;
    };

    // The screen's widgets; a button left null has no action here.
    struct Widgets
    {
        QLineEdit *filter = nullptr;
        QTableView *view = nullptr;
        QLabel *count = nullptr;
        QAbstractButton *search = nullptr;
        QAbstractButton *add = nullptr;
        QAbstractButton *edit = nullptr;
        QAbstractButton *remove = nullptr;
        QAbstractButton *refresh = nullptr;
        QAbstractButton *close = nullptr;
    };

    EntityListTab(HYXBusinessLogic *business, const Permissions &permissions, QWidget *parent);

    // Connects the widgets, loads the list and puts the focus in the filter;
    // the screen calls it once its form is set up.
    void setUpList(const Widgets &widgets);

    HYXBusinessLogic *business() const { return m_business; }
    HYXEntityModel *model() const { return m_model; }
    const Widgets &widgets() const { return m_widgets; }

    // The rows that match the filter in a new model, which the list takes
    // over; a failure stays filed with the business object.
    virtual HYXEntityModel *loadModel(const QString &filter) = 0;
    // The filter as the finder takes it: lower-cased.
    virtual QString filterText() const;
    // A new form without a parent for a new record or one to edit.
    virtual HYXDialog *createForm() = 0;
    virtual QString deleteQuestion(HYXEntity *record) const = 0;
    // Removes one record through the business object.
    virtual bool removeRecord(HYXEntity *record);
    // After the list is shown, for column widths.
    virtual void listShown();
    // After the form stored a new record, before the list reloads.
    virtual void added(HYXDialog *form);
    // After the form stored a changed record, before the list reloads.
    virtual void edited(HYXDialog *form);
    // The ids of the selected records; by default the ids the first column
    // shows, as most lists show them there.
    virtual QList<int> selectedRecordIds() const;

    // The rows the count shows: those of the model, or of the whole filter
    // where the list reads a page at a time.
    virtual qint64 listCount() const;
    // The count; screens set their form's texts first.
    void retranslate() override;

private:
    bool allowed(int permissionKey) const;
    void addRecord();
    void editSelected();
    void editRecord(int id);
    void deleteSelected();
    void deleteRecord(int id);
    void showCount();

    HYXBusinessLogic *m_business;
    Permissions m_permissions;
    Widgets m_widgets;
    QPointer<HYXEntityModel> m_model;
};

#endif
