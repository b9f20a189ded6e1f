#ifndef SALEEDITORS_H
#define SALEEDITORS_H

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class SaleRecord;

// The form that opens a stored sale, by the invoice code of its kind ("TRD",
// "TRF", "TRP"). The module that holds a kind's screens adds its editor, so a
// list over every kind (Customer Payments) opens a sale without linking the
// screens of the kinds. An editor takes the sale over, stores what the user
// changed itself and reports its own failures over the given widget.
class SaleEditors
{
public:
    using Editor = std::function<void(std::unique_ptr<SaleRecord> sale, QWidget *parent)>;

    static void add(const QString &kind, const Editor &editor);
    // An empty function when no module registered the kind.
    static Editor get(const QString &kind);

private:
    static QMap<QString, Editor> &editors();
};

#endif
