/*
 * Lets the user pick several item types at once from a table of every item type. The constructor
 * builds the table and the OK/Cancel buttons in code and loads the model. The caller marks the
 * current codes with selectCodes, runs exec, and reads selectedCodes after OK. The entity hooks of
 * HYXDialog do nothing here, so nothing is stored.
 */
#include "dialogfilterjenisitem.h"

#include "businessjenisitem.h"
#include "entityjenisitem.h"
#include "posbusinessregistry.h"
#include "tablemodeljenisitem.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

DialogFilterJenisItem::DialogFilterJenisItem(QWidget *parent)
    : HYXDialog(parent)
    , m_layout(new QGridLayout(this))
    , tblJenisItem(new QTableView(this))
    , buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this))
    , m_itemTypes(PosBusinessRegistry::instance()->getItemType())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogFilterJenisItem"));
    resize(380, 275);
    tblJenisItem->setObjectName(QStringLiteral("tblJenisItem"));
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_layout->addWidget(tblJenisItem, 0, 0);
    m_layout->addWidget(buttonBox, 1, 0);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DialogFilterJenisItem::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DialogFilterJenisItem::reject);
    retranslate();
    loadItemTypes();
}

DialogFilterJenisItem::~DialogFilterJenisItem()
{
    // m_model is a QPointer: it reads as null if the model is already gone, and the delete then
    // does nothing.
    delete m_model;
}

void DialogFilterJenisItem::loadItemTypes()
{
    // Reloading replaces the model, and the old one is deleted first so that models do not pile up
    // as children.
    delete m_model;
    m_model = new TableModelJenisItem(m_itemTypes->findAll(QString()), this);
    tblJenisItem->setSortingEnabled(true);
    tblJenisItem->horizontalHeader()->setStretchLastSection(true);
    tblJenisItem->verticalHeader()->hide();
    tblJenisItem->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblJenisItem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblJenisItem->setModel(m_model);
    tblJenisItem->reset();
    tblJenisItem->setFocus();
}

void DialogFilterJenisItem::selectCodes(const QStringList &codes)
{
    QItemSelectionModel *selection = tblJenisItem->selectionModel();
    // The selection model exists only once a model is set, so before loadItemTypes nothing can be
    // selected.
    if (!m_model || !selection)
        return;
    const QList<HYXEntity *> rows = m_model->entities();
    // Each code scans every row. A code found on two rows selects both, and a repeated code
    // selects the same row again.
    for (const QString &code : codes) {
        for (int row = 0; row < rows.size(); ++row) {
            const auto type = qobject_cast<EntityJenisItem *>(rows.at(row));
            if (type && type->getKode() == code)
                selection->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
}

QStringList DialogFilterJenisItem::selectedCodes() const
{
    QStringList codes;
    if (!m_model)
        return codes;
    const QModelIndexList rows = tblJenisItem->selectionModel()->selectedRows();
    for (const QModelIndex &row : rows) {
        // Rows the model cannot cast to an item type are passed over.
        if (const auto type = qobject_cast<EntityJenisItem *>(m_model->entityAt(row.row())))
            codes.append(type->getKode());
    }
    return codes;
}

bool DialogFilterJenisItem::validate()
{
    // Without a selection, OK fails validation, so an empty pick cannot replace the kitchen's
    // codes.
    return tblJenisItem->selectionModel() && tblJenisItem->selectionModel()->hasSelection();
}

HYXEntity *DialogFilterJenisItem::getEntity()
{
    return nullptr;
}

void DialogFilterJenisItem::setEntity(HYXEntity *)
{
}

bool DialogFilterJenisItem::save()
{
    return true;
}

HYXEntity *DialogFilterJenisItem::findEntity(const QString &)
{
    return nullptr;
}

void DialogFilterJenisItem::retranslate()
{
    setWindowTitle(tr("Select Item Types"));
}
