#ifndef STOCKCARDMIGRATION_H
#define STOCKCARDMIGRATION_H

#include "hyxmigration.h"
#include "stockcard.h"

// The stock-card rows of one kind of document that the versions before
// this one never wrote, brought to a database they kept: every stored line
// of a stock item gets its row (StockCard::writeMissing), so stock on hand
// at every date follows its documents. A second run writes nothing more.
class StockCardMigration : public HYXMigration
{
    Q_OBJECT

public:
    StockCardMigration(const StockCard::Lines &lines, double version, const QString &description);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;

private:
    StockCard::Lines m_lines;
    double m_version;
    QString m_description;
};

#endif
