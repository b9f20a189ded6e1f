#ifndef TABUSERACCESS_H
#define TABUSERACCESS_H

#include "hyxtab.h"

#include <QPointer>

class BusinessPermission;
class BusinessUserAccess;
class BusinessUserGroup;
class TableModelUserAccess;
namespace Ui {
class TabUserAccess;
}

// Where an administrator sets, per user group, the grant of every permission
// of every module.
class TabUserAccess : public HYXTab
{
    Q_OBJECT

public:
    explicit TabUserAccess(QWidget *parent = nullptr);
    ~TabUserAccess() override;

protected:
    void retranslate() override;

private slots:
    void on_lvBusiness_itemSelectionChanged();
    void on_btnClose_clicked();
    void on_cbGroup_currentIndexChanged(int index);
    void on_btnRefresh_clicked();
    void on_btnEdit_clicked();

private:
    void loadGroups();
    void loadBusinesses();
    void loadPermissions();
    int currentGroupId() const;
    // Opens the form for one permission; true when a grant was stored.
    bool editGrant(int permissionId, int groupId);

    Ui::TabUserAccess *ui;
    QPointer<TableModelUserAccess> m_model;
    BusinessPermission *m_permission = nullptr;
    BusinessUserGroup *m_userGroup = nullptr;
    BusinessUserAccess *m_userAccess = nullptr;
};

#endif
