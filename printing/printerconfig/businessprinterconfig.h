#ifndef BUSINESSPRINTERCONFIG_H
#define BUSINESSPRINTERCONFIG_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class BusinessConfiguration;
class EntityConfigCashierPrinter;
class EntityConfigKitchenPrinter;

// The cashier and kitchen printer configurations, which are rows of
// appconfig; business name "Printer Config". Every call reads the rows
// afresh, so a saved change reaches the next print. The caller owns what is
// returned (hyxdatamapper.h).
class BusinessPrinterConfig : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { MANAGE_PRINTER_CONFIG = 0 };
    Q_ENUM(PERMISSIONS)

    // Works through the configuration business and its mapper.
    BusinessPrinterConfig(QObject *parent, BusinessConfiguration *configuration);

    // Null when the row is missing; a database error stays filed with the
    // configuration business.
    EntityConfigCashierPrinter *getCashierPrinterConfig();
    // The row of that key, or null.
    EntityConfigKitchenPrinter *getKitchenPrinterConfig(const QString &key);
    // Every row whose key contains "kitchen_printer", in the database's
    // order; a database error is filed here.
    QList<EntityConfigKitchenPrinter *> getAllKitchenPrinterConfig();

protected:
    QString permissionName(int key) const override;

private:
    BusinessConfiguration *m_configuration;
};

#endif
