#ifndef POSINSTALLER_H
#define POSINSTALLER_H

#include "appinstaller.h"

#include <QString>

class BusinessKey;

// The point-of-sale layer of the installation: the tables and seed rows that
// the modules contribute to it.
class PosInstaller : public AppInstaller
{
    Q_OBJECT

public:
    explicit PosInstaller(QObject *parent = nullptr);

    // The receipt layout stored with the cashier printer configuration.
    static QString receiptTemplate();

protected:
    void addMappers() override;
    void insertInitialData() override;
    void registerPermissions() override;

    // Seeds one running number whose numbers start with the key itself.
    void insertKey(const QString &keyName, const QString &description);
    // The printer type that the seeded printer configurations use.
    QString getPrinterTypeName() const { return m_printerTypeName; }

    BusinessKey *m_keyTableBusiness = nullptr;

private:
    void insertKeys();
    void insertCashierPrinter();

    QString m_printerTypeName;
};

#endif
