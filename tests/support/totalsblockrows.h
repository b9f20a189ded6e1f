#ifndef TOTALSBLOCKROWS_H
#define TOTALSBLOCKROWS_H

#include <QString>
#include <QStringList>
#include <QTest>

// Rows for passing over the totals block of a stored document whose subtotal
// is 1,000,000: a discount given as 12,345 shows as 1.235 %, which would give
// back 12,350; a tax given as 1.2345 % comes to 12,345, which would give back
// 1.235 %.
namespace TotalsBlockRows {

// The boxes passed over (a click into the first, Tab out of each), the
// number typed into the first instead (none: passed over), the figures then
// stored (none: as before) and the discount and the tax percentage the form
// then holds. The block's boxes in their Tab order from the discount's
// percentage; the figures stored once a discount of 1.5 % is typed.
inline void passedOver(const QStringList &block, const QString &discountTyped)
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("held");
    const QString kept = QStringLiteral("12345 1,2345");
    // Both boxes take the focus by a click only.
    QTest::newRow("the discount's percentage") << QStringList {block.constFirst()} << QString() << QString() << kept;
    QTest::newRow("the tax's amount") << QStringList {QStringLiteral("txtTax")} << QString() << QString() << kept;
    QTest::newRow("the block, box after box") << block << QString() << QString() << kept;
    QTest::newRow("the percentage shown typed again")
        << QStringList {block.constFirst()} << QStringLiteral("1.235") << QString() << kept;
    // A percentage changed gives the discount.
    QTest::newRow("another percentage typed")
        << QStringList {block.constFirst()} << QStringLiteral("1.5") << discountTyped << QStringLiteral("15000 1,2345");
}

} // namespace TotalsBlockRows

#endif
