#ifndef APPENTITYMODEL_H
#define APPENTITYMODEL_H

#include "hyxentitymodel.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

class Money;

// The application's table models: money, dates and elapsed times rendered
// with the locale and date format configured when the model was built; the
// month and day names in dates follow the language shown.
class AppEntityModel : public HYXEntityModel
{
    Q_OBJECT

public:
    explicit AppEntityModel(QObject *parent = nullptr);

    // The locale's currency text of the amount with the money's currency as
    // symbol and its decimals; "" for no money.
    QString moneyToString(Money *money) const;
    // Month and day names in the language shown, as the sort proxy reads
    // them back.
    QString dateToString(const QDate &date) const;
    // English words for the time from the given moment to now ("1 minute",
    // "3 hours", "yesterday"), translatable.
    QString timeAgoText(const QDateTime &time) const;

private:
    QLocale m_locale;
    QString m_dateFormat;
};

#endif
