#ifndef SORTEDCOLUMNHEADER_H
#define SORTEDCOLUMNHEADER_H

#include <QHeaderView>

class QTableView;

// The header of the lists and line grids: the room of the sort arrow goes to
// the column the rows are sorted by, not to every column, so that a list's
// figures fit beside its names on a small screen. The view fits its columns
// again when the sorted column changes.
class SortedColumnHeader : public QHeaderView
{
    Q_OBJECT

public:
    // The view whose header it is.
    explicit SortedColumnHeader(QTableView *view);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // What the style adds to a section for the arrow.
    int arrowRoom() const;
};

#endif
