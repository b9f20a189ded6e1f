#ifndef PURCHASEDOCUMENTBUSINESS_H
#define PURCHASEDOCUMENTBUSINESS_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class HYXDataMapper;
class HYXEntity;
struct PurchaseFigures;

// What the business objects of purchase orders and purchases share: the
// check of their figures and lines before a store, and emptying their
// tables with the stock-card rows of the purchases.
class PurchaseDocumentBusiness : public HYXBusinessLogic
{
    Q_OBJECT

protected:
    explicit PurchaseDocumentBusiness(QObject *parent);

    // Refuses (under the operation) figures a form would refuse: a
    // percentage outside 0 to 100, an amount below 0, a discount above the
    // subtotal, a deposit above the grand total.
    bool checkFigures(const PurchaseFigures &figures, const QString &operation);
    // Refuses (under the operation) a line whose quantity property is no
    // quantity (1 to FigureChecks::MaximumQuantity), whose price property is
    // below nothing, or whose discount is below nothing or above price x
    // quantity.
    bool checkLines(const QList<HYXEntity *> &lines, const char *quantity, const char *price, const QString &operation);

    // Empties the lines' table (cascading to what refers to it when asked),
    // then the documents' table, and the stock-card rows of the purchases,
    // all or nothing.
    bool clearDocuments(HYXDataMapper *lines, bool cascadeLines, HYXDataMapper *documents);
};

// The lines of a document as entities.
template<class Line> QList<HYXEntity *> entitiesOf(const QList<Line *> &lines)
{
    return QList<HYXEntity *>(lines.cbegin(), lines.cend());
}

#endif
