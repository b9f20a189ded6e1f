#include "kovarconverter.h"

#include "businessbank.h"
#include "businessitem.h"
#include "businesspayment.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businesssupplier.h"
#include "datamapperacquisition.h"
#include "datamapperacquisitiondetail.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitybank.h"
#include "entityitem.h"
#include "entitypayment.h"
#include "entitypaymentinvoices.h"
#include "entitypurchaseorder.h"
#include "entitysupplier.h"
#include "figurechecks.h"
#include "foundbycode.h"
#include "legacyfigures.h"
#include "legacyvalues.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

Money *legacyAmount(QObject *owner, double amount)
{
    return new Money(owner, amount, QString());
}

// What the legacy purchase was paid before the conversion: in cash, from a
// deposit and on credit. All of it was paid with the purchase: what credit
// notes and payments take off it later is summed on top, again at each one.
Money *paidBefore(QObject *owner, const QSqlRecord &row)
{
    qint64 raw = 0;
    QString currency;
    for (const char *column : {"tunai", "deposit", "kredit"}) {
        const std::unique_ptr<Money> part(legacyAmount(nullptr, LegacyValues::number(row, column)));
        raw += part->getRawAmount();
        currency = part->getCurrency();
    }
    return Money::fromRaw(raw, currency, owner);
}

HYXEntity *findAccount(const QString &code)
{
    return PosBusinessRegistry::instance()->getBank()->findByCode(code);
}

HYXEntity *findSupplier(const QString &code)
{
    return PosBusinessRegistry::instance()->getSupplier()->findByCode(code);
}

HYXEntity *findItem(const QString &code)
{
    return PosBusinessRegistry::instance()->getItem()->findByCode(code);
}

// The first of the lines of the item, taken off the list; null when none is.
EntityAcquisitionDetail *takeLineOf(QList<EntityAcquisitionDetail *> *lines, int itemId)
{
    for (int i = 0; i < lines->size(); ++i) {
        const EntityItem *item = lines->at(i)->getItem();
        if (item && item->getId() == itemId)
            return lines->takeAt(i);
    }
    return nullptr;
}

// What a stored purchase holds, as its mappers would write it: its header
// and each of its lines.
struct StoredRows
{
    QVariantList header;
    QHash<const EntityAcquisitionDetail *, QVariantList> lines;
};

HYXDataMapper *purchaseLineMapper()
{
    return PosMapperRegistry::instance()->getAcquisition()->getDetailMapper();
}

StoredRows storedRows(EntityAcquisition *purchase)
{
    StoredRows rows;
    rows.header = PosBusinessRegistry::instance()->getPurchases()->getDataMapper()->columnValues(purchase);
    for (EntityAcquisitionDetail *line : purchase->getDetails())
        rows.lines.insert(line, purchaseLineMapper()->columnValues(line));
    return rows;
}

// Whether the purchase, read again from the source, would store what it
// holds: no line added or gone, and every value (the status and what it
// owes as the store sets them) as before.
bool unchanged(EntityAcquisition *purchase, const StoredRows &stored)
{
    if (!purchase->getDeletedDetails().isEmpty() || purchase->getDetails().size() != stored.lines.size())
        return false;
    BusinessPurchases::calculateStatus(purchase);
    if (PosBusinessRegistry::instance()->getPurchases()->getDataMapper()->columnValues(purchase) != stored.header)
        return false;
    for (EntityAcquisitionDetail *line : purchase->getDetails()) {
        const auto kept = stored.lines.constFind(line);
        if (kept == stored.lines.constEnd() || purchaseLineMapper()->columnValues(line) != kept.value())
            return false;
    }
    return true;
}

// A found reference lives as long as the document that points at it.
template<typename Entity> Entity *heldBy(QObject *owner, Entity *found)
{
    if (found)
        found->setParent(owner);
    return found;
}

}

bool KovarConverter::foundByCode(FoundByCode &found, HYXBusinessLogic *business, const Lookup &lookup,
                                 const QString &code, HYXEntity **entity)
{
    if (found.known(code, entity))
        return true;
    business->clearErrors();
    std::unique_ptr<HYXEntity> looked(lookup(code));
    if (!lookedUp(business, QStringLiteral("findByCode"), code))
        return false;
    *entity = looked.release();
    found.keep(code, *entity);
    return true;
}

QString KovarConverter::purchaseFiguresRefusal(const QSqlRecord &row, const QString &no)
{
    LegacyFigures figures(row, QStringLiteral("tblbeli"), no);
    figures.percentage("diskon");
    figures.percentage("pajak");
    const double total = figures.amount("total");
    figures.amount("sisa");
    const double subtotal = figures.amount("stpajak");
    const double discount = figures.amount("totaldiskon");
    figures.amount("tunai");
    figures.amount("deposit");
    figures.amount("kredit");
    if (figures.refused())
        return figures.refusal();
    // In minor units, as the purchase stores them.
    const Money totalMoney(nullptr, total, QString());
    const Money subtotalMoney(nullptr, subtotal, QString());
    const Money discountMoney(nullptr, discount, QString());
    figures.file(FigureChecks::discountError(QStringLiteral("totaldiskon"), &discountMoney, &subtotalMoney));
    // Money beyond the total would be owed back by the supplier: a
    // purchase is never paid more than its total.
    const std::unique_ptr<Money> allPaid(paidBefore(nullptr, row));
    figures.require(Money::rawOf(allPaid.get()) <= Money::rawOf(&totalMoney),
                    // The legacy columns, named as the source names them.
                    tr("%1 (%2) cannot be more than %3 (%4).")
                        .arg(QStringLiteral("tunai + deposit + kredit"), allPaid->toStringWithDecimals(),
                             QStringLiteral("total"), totalMoney.toStringWithDecimals()));
    return figures.refused() ? figures.refusal() : QString();
}

bool KovarConverter::convertDocuments(const QString &title, const QString &table, const QString &linesSql,
                                      const std::function<bool(const QSqlRecord &, QSqlQuery &)> &convertOne)
{
    report(title);
    // Read whole: the lines are read on the same connection meanwhile.
    QSqlQuery query(m_source);
    if (!query.exec(QStringLiteral("select * from ") + table))
        return false;
    QSqlQuery lines(m_source);
    lines.setForwardOnly(true);
    lines.prepare(linesSql);
    bool result = true;
    while (query.next()) {
        if (!convertOne(query.record(), lines))
            result = false;
        rowDone();
    }
    m_suppliers.clear();
    m_accounts.clear();
    m_items.clear();
    report(QStringLiteral("done"));
    return result;
}

bool KovarConverter::convertPurchases()
{
    return convertDocuments(QStringLiteral("Converting purchases"), QStringLiteral("tblbeli"),
                            QStringLiteral("select * from tblbelidetail where nonota=?"),
                            [this](const QSqlRecord &row, QSqlQuery &lines) { return convertPurchase(row, lines); });
}

bool KovarConverter::convertPurchase(const QSqlRecord &row, QSqlQuery &lines)
{
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    BusinessPurchases *purchases = registry->getPurchases();
    BusinessBank *banks = registry->getBank();
    BusinessSupplier *suppliers = registry->getSupplier();
    BusinessPurchaseOrder *orders = registry->getPurchaseOrder();
    BusinessItem *items = registry->getItem();

    const QString no = LegacyValues::code(row, "nonota");
    // A purchase without a number is no document.
    if (no.isEmpty())
        return true;
    const QString refusal = purchaseFiguresRefusal(row, no);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }
    purchases->clearErrors();
    std::unique_ptr<EntityAcquisition> purchase(purchases->findByNo(no));
    if (!lookedUp(purchases, QStringLiteral("findByNo"), no))
        return false;
    const bool isNew = !purchase;
    if (isNew)
        purchase = std::make_unique<EntityAcquisition>();
    EntityAcquisition *document = purchase.get();
    const StoredRows stored = isNew ? StoredRows() : storedRows(document);

    document->setAmountPaid(paidBefore(document, row));
    HYXEntity *bank = nullptr;
    if (!foundByCode(m_accounts, banks, findAccount, LegacyValues::text(row, "bank"), &bank))
        return false;
    document->setBank(static_cast<EntityBank *>(bank));
    document->setDiscount(legacyAmount(document, LegacyValues::number(row, "totaldiskon")));
    document->setDiscountPercentage(LegacyValues::number(row, "diskon"));
    document->setDueDate(LegacyValues::date(row, "jtempo"));
    document->setGrandTotal(legacyAmount(document, LegacyValues::number(row, "total")));
    document->setInvoiceNo(LegacyValues::text(row, "nosup"));
    const QString orderNo = LegacyValues::text(row, "noporder");
    document->setIsApplyToPurchaseOrder(!orderNo.isEmpty());
    if (!orderNo.isEmpty()) {
        orders->clearErrors();
        const std::unique_ptr<EntityPurchaseOrder> order(orders->findByNo(orderNo));
        if (!lookedUp(orders, QStringLiteral("findByNo"), orderNo))
            return false;
        if (order)
            document->setPurchaseOrderId(order->getId());
        else
            report(QStringLiteral("can not find PO no ") + orderNo);
    }
    document->setNetDue(legacyAmount(document, LegacyValues::number(row, "sisa")));
    document->setNo(no);
    document->setNote(LegacyValues::text(row, "keterangan"));
    document->setPurchaseDate(LegacyValues::date(row, "tgl"));
    const double subtotal = LegacyValues::number(row, "stpajak");
    document->setSubtotal(legacyAmount(document, subtotal));
    HYXEntity *supplier = nullptr;
    if (!foundByCode(m_suppliers, suppliers, findSupplier, LegacyValues::text(row, "kodesupplier"), &supplier))
        return false;
    document->setSupplier(static_cast<EntitySupplier *>(supplier));
    // The legacy tax column is a percentage of the subtotal.
    const double taxPercentage = LegacyValues::number(row, "pajak");
    document->setTax(legacyAmount(document, subtotal * taxPercentage / 100));
    document->setTaxPercentage(taxPercentage);

    // The lines are those of the number as the legacy database holds it,
    // also where the stored number is cut.
    lines.addBindValue(LegacyValues::text(row, "nonota"));
    if (!lines.exec()) {
        report(QStringLiteral("tblbelidetail ") + no + QStringLiteral(": ") + lines.lastError().text());
        return false;
    }
    // A purchase converted before keeps its stored lines, each read line
    // taking the first stored one of its item: what refers to them (the
    // credit notes that return their goods) still does, and only the lines
    // the legacy row no longer has go.
    QList<EntityAcquisitionDetail *> storedLines = isNew ? QList<EntityAcquisitionDetail *>() : document->getDetails();
    QList<EntityAcquisitionDetail *> details;
    while (lines.next()) {
        const QSqlRecord lineRow = lines.record();
        LegacyFigures figures(lineRow, QStringLiteral("tblbelidetail"),
                              no + QLatin1Char(' ') + LegacyValues::code(lineRow, "kode"));
        const double price = figures.price("hargabeli");
        // The line's discount column, like the header's, is a percentage:
        // of the line's price.
        const double discount = figures.percentage("diskon");
        const int qty = figures.quantity("jumlah");
        if (!figures.refused())
            figures.file(FigureChecks::amountError(QStringLiteral("hargabeli * jumlah"), price * qty));
        if (figures.refused()) {
            // Without all its lines the purchase is not converted at all.
            lines.finish();
            refuse(figures.refusal(tr("The purchase %1 is not converted.").arg(no)));
            return false;
        }
        HYXEntity *item = nullptr;
        const QString itemCode = LegacyValues::code(lineRow, "kode");
        if (!foundByCode(m_items, items, findItem, itemCode, &item)) {
            // Without all its lines the purchase is not converted at all.
            lines.finish();
            return false;
        }
        if (!item) {
            lines.finish();
            refuse(LegacyFigures::refusalOf(QStringLiteral("tblbelidetail"), no + QLatin1Char(' ') + itemCode,
                                            {tr("item code \"%1\" is no converted item.").arg(itemCode)},
                                            tr("The purchase %1 is not converted.").arg(no)));
            return false;
        }
        EntityAcquisitionDetail *line = takeLineOf(&storedLines, item->getId());
        if (!line)
            line = new EntityAcquisitionDetail(document);
        line->setDiscountPercentage(0);
        line->setDiscount(legacyAmount(line, price * discount / 100));
        line->setItem(static_cast<EntityItem *>(item));
        auto *priceEach = legacyAmount(line, price);
        line->setPriceEach(priceEach);
        line->setQty(qty);
        line->setTotalPrice(Money::fromRaw(Money::rawOf(priceEach) * qty, priceEach->getCurrency(), line));
        details.append(line);
    }
    lines.finish();
    document->setDeletedDetails(storedLines);
    document->setDetails(details);
    if (!isNew && unchanged(document, stored))
        return true;
    return save(purchases, document, isNew, QStringLiteral("tblbeli"), no);
}

bool KovarConverter::convertPayments()
{
    return convertDocuments(QStringLiteral("Converting payment"), QStringLiteral("tblbayarbeli"),
                            QStringLiteral("select * from tblbayarbelidetail where idbeli=?"),
                            [this](const QSqlRecord &row, QSqlQuery &lines) { return convertPayment(row, lines); });
}

bool KovarConverter::readPaymentLines(const QSqlRecord &row, const QString &no, QSqlQuery &lines,
                                      QList<PaymentLine> *read)
{
    lines.addBindValue(LegacyValues::text(row, "idbeli"));
    if (!lines.exec()) {
        report(QStringLiteral("tblbayarbelidetail ") + no + QStringLiteral(": ") + lines.lastError().text());
        return false;
    }
    qint64 linesRaw = 0;
    while (lines.next()) {
        const QSqlRecord lineRow = lines.record();
        PaymentLine line;
        line.purchaseNo = LegacyValues::code(lineRow, "nonota");
        LegacyFigures lineFigures(lineRow, QStringLiteral("tblbayarbelidetail"),
                                  no + QLatin1Char(' ') + line.purchaseNo);
        line.paid = lineFigures.amount("jumlah");
        line.due = lineFigures.amount("sisa");
        if (lineFigures.refused()) {
            lines.finish();
            refuse(lineFigures.refusal(tr("The payment %1 is not converted.").arg(no)));
            return false;
        }
        const std::unique_ptr<Money> paid(legacyAmount(nullptr, line.paid));
        linesRaw += paid->getRawAmount();
        read->append(line);
    }
    lines.finish();
    // In minor units, as the payment stores them.
    LegacyFigures figures(row, QStringLiteral("tblbayarbeli"), no);
    const std::unique_ptr<Money> total(legacyAmount(nullptr, LegacyValues::number(row, "jumlahbayar")));
    const std::unique_ptr<Money> sum(Money::fromRaw(linesRaw, total->getCurrency()));
    // The legacy columns, named as the source names them.
    figures.require(Money::rawOf(total.get()) == linesRaw,
                    tr("%1 (%2) must be the sum of its lines' %3 (%4).")
                        .arg(QStringLiteral("jumlahbayar"), total->toStringWithDecimals(), QStringLiteral("jumlah"),
                             sum->toStringWithDecimals()));
    if (!figures.refused())
        return true;
    refuse(figures.refusal());
    return false;
}

bool KovarConverter::paymentInvoices(EntityPayment *payment, const QList<PaymentLine> &read,
                                     QList<EntityPaymentInvoices *> *invoices)
{
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    for (const PaymentLine &legacy : read) {
        auto *line = new EntityPaymentInvoices(payment);
        purchases->clearErrors();
        // The line names the purchase; its lines are not needed.
        EntityAcquisition *purchase = heldBy(line, purchases->findHeaderByNo(legacy.purchaseNo));
        if (!lookedUp(purchases, QStringLiteral("findByNo"), legacy.purchaseNo))
            return false;
        if (!purchase) {
            // Refused or never there: the payment would pay nothing on it.
            refuse(LegacyFigures::refusalOf(QStringLiteral("tblbayarbelidetail"),
                                            payment->getNo() + QLatin1Char(' ') + legacy.purchaseNo,
                                            {tr("nonota %1 names no converted purchase.").arg(legacy.purchaseNo)},
                                            tr("The payment %1 is not converted.").arg(payment->getNo())));
            return false;
        }
        line->setAcquisition(purchase);
        line->setAmountDue(legacyAmount(line, legacy.due));
        line->setAmountPaid(legacyAmount(line, legacy.paid));
        invoices->append(line);
    }
    return true;
}

bool KovarConverter::convertPayment(const QSqlRecord &row, QSqlQuery &lines)
{
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    BusinessPayment *payments = registry->getPayment();
    BusinessBank *banks = registry->getBank();
    BusinessSupplier *suppliers = registry->getSupplier();

    const QString no = LegacyValues::code(row, "idbeli");
    const QString supplierCode = LegacyValues::text(row, "kodemember");
    if (no.isEmpty()) {
        // Without a number it could never be found again: each run would
        // store it once more.
        report(QStringLiteral("payment without a number refused: supplier ") + supplierCode + QStringLiteral(", ")
               + LegacyValues::date(row, "tanggal").toString(Qt::ISODate));
        return false;
    }
    LegacyFigures figures(row, QStringLiteral("tblbayarbeli"), no);
    figures.amount("jumlahbayar");
    if (figures.refused()) {
        refuse(figures.refusal());
        return false;
    }
    // The payment is refused whole when a line is, or when they do not add
    // up to its total.
    QList<PaymentLine> read;
    if (!readPaymentLines(row, no, lines, &read))
        return false;
    payments->clearErrors();
    std::unique_ptr<EntityPayment> payment(payments->findByNo(no));
    if (!lookedUp(payments, QStringLiteral("findByNo"), no))
        return false;
    const bool isNew = !payment;
    if (isNew)
        payment = std::make_unique<EntityPayment>();
    EntityPayment *document = payment.get();
    HYXDataMapper *mapper = payments->getDataMapper();
    const QVariantList stored = isNew ? QVariantList() : mapper->columnValues(document);

    HYXEntity *bank = nullptr;
    if (!foundByCode(m_accounts, banks, findAccount, LegacyValues::text(row, "bank"), &bank))
        return false;
    document->setBank(static_cast<EntityBank *>(bank));
    document->setCheckNo(LegacyValues::text(row, "nocek"));
    document->setDate(LegacyValues::date(row, "tanggal"));
    document->setGrandTotal(legacyAmount(document, LegacyValues::number(row, "jumlahbayar")));
    document->setNo(no);
    document->setNoRef(LegacyValues::text(row, "norek"));
    document->setNote(LegacyValues::text(row, "keterangan"));
    document->setPaymentType(LegacyValues::text(row, "kodetipebayar") == QLatin1String("Tunai") ? EntityPayment::CASH
                                                                                                : EntityPayment::CHECK);
    HYXEntity *supplier = nullptr;
    if (!foundByCode(m_suppliers, suppliers, findSupplier, supplierCode, &supplier))
        return false;
    document->setSupplier(static_cast<EntitySupplier *>(supplier));

    // A payment converted before keeps the invoice lines it was stored
    // with (the store never takes them out): reading them again would pay
    // its purchases twice.
    if (isNew) {
        QList<EntityPaymentInvoices *> invoices;
        if (!paymentInvoices(document, read, &invoices))
            return false;
        document->setInvoices(invoices);
    } else if (mapper->columnValues(document) == stored) {
        return true;
    }
    return save(payments, document, isNew, QStringLiteral("tblbayarbeli"), no);
}
