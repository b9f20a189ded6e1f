/*
 * Checks the images compiled into the shell library. Every icon and image path must decode, both
 * as a pixmap and as an icon, at the size it is drawn. The application .ico must hold each
 * expected frame size. Registering the resources a second time must leave them usable.
 * initTestCase registers them once, before any data row is read.
 */
#include "shellresources.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QtTest>

// Every icon and image the screens name must be in the shell library and
// decode at its drawn size; a missing or misspelt alias shows as a blank
// button, which nothing else would notice.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loads_data();
    void loads();
    void applicationIconHoldsEverySize();
    void registeringTwiceIsHarmless();
};

void TestResources::initTestCase()
{
    // This must run before any ":/" path is read, or every pixmap below would load as null.
    ShellResources::ensure();
}

void TestResources::loads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // Toolbar and sidebar icons are all drawn at 32 by 32; the two larger images are listed
    // separately below with their own sizes.
    const QSize icon(32, 32);
    const QStringList icons = {
        QStringLiteral(":/icons/accept.png"),
        QStringLiteral(":/icons/add.png"),
        QStringLiteral(":/icons/application_form_edit.png"),
        QStringLiteral(":/icons/arrow_divide.png"),
        QStringLiteral(":/icons/arrow_refresh.png"),
        QStringLiteral(":/icons/arrow_right.png"),
        QStringLiteral(":/icons/Beverage-Coffee-02.png"),
        QStringLiteral(":/icons/Calendar -01 .png"),
        QStringLiteral(":/icons/coins.png"),
        QStringLiteral(":/icons/database_connect.png"),
        QStringLiteral(":/icons/database_gear.png"),
        QStringLiteral(":/icons/database_go.png"),
        QStringLiteral(":/icons/database_lightning.png"),
        QStringLiteral(":/icons/delete.png"),
        QStringLiteral(":/icons/disk.png"),
        QStringLiteral(":/icons/door_out.png"),
        QStringLiteral(":/icons/Finance-03.png"),
        QStringLiteral(":/icons/Graph-01.png"),
        QStringLiteral(":/icons/printer.png"),
        QStringLiteral(":/icons/Shopping-Bag.png"),
        QStringLiteral(":/icons/Shopping-Cart-01.png"),
        QStringLiteral(":/icons/Tools-02.png"),
        QStringLiteral(":/icons/Workflow-01-WF.png"),
        QStringLiteral(":/icons/zoom.png"),
    };
    for (const QString &path : icons)
        QTest::newRow(qPrintable(path)) << path << icon;

    QTest::newRow(":/icons/kovarpos.png") << QStringLiteral(":/icons/kovarpos.png") << QSize(256, 256);
    QTest::newRow(":/images/logo.png") << QStringLiteral(":/images/logo.png") << QSize(480, 300);
}

void TestResources::loads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QPixmap pixmap(path);
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    QCOMPARE(pixmap.size(), size);

    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    // QIcon::actualSize never returns more than the size asked for, so equality shows the icon
    // fills the whole size rather than a smaller frame.
    QCOMPARE(icon.actualSize(size), size);
}

void TestResources::applicationIconHoldsEverySize()
{
    // Windows picks the frame that fits the place it draws the icon in.
    QImageReader reader(QStringLiteral(":/icons/kovarpos.ico"));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));

    QList<int> widths;
    // A do-while reads the first frame before asking for another. jumpToNextImage returns false
    // after the last frame, which ends the loop.
    do {
        const QImage frame = reader.read();
        QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
        widths << frame.width();
    } while (reader.jumpToNextImage());

    // Only the set of widths matters here, not the order of the frames in the file.
    std::sort(widths.begin(), widths.end());
    QCOMPARE(widths, (QList<int> {16, 24, 32, 48, 64, 128, 256}));
}

void TestResources::registeringTwiceIsHarmless()
{
    // initTestCase already registered the resources, so this is the second call.
    ShellResources::ensure();
    QVERIFY(!QPixmap(QStringLiteral(":/icons/accept.png")).isNull());
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
