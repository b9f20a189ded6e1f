#include "masterdatamodule.h"
#include "posmapperregistry.h"
#include "securitymodule.h"

#include <QtTest>

// Registering the module twice is harmless and builds its layer's registry.
class TestMasterdataModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registersOnce()
    {
        registerSecurityModule();
        registerMasterdataModule();
        registerMasterdataModule();
        QVERIFY(PosMapperRegistry::instance());
    }
};

QTEST_MAIN(TestMasterdataModule)
#include "tst_masterdatamodule.moc"
