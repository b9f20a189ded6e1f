#ifndef SORTEDCOLUMNHEADER_H
#define SORTEDCOLUMNHEADER_H

#include <QHeaderView>

class QTableView;

// The header of the lists and line grids: the room of the sort arrow goes to
// the column the rows are sorted by, not to every column, so that a list's
// figures fit beside its names on a small screen. The column sorted by
// widens for its arrow where the other columns leave the room (ColumnRoom).
class SortedColumnHeader : public QHeaderView
{
    Q_OBJECT

public:
    // The view whose header it is.
    explicit SortedColumnHeader(QTableView *view);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void widenSorted(int section);
    // What the style adds to a section for the arrow.
    int arrowRoom() const;
    // The least width at which the section draws its title whole.
    int titleRoom(int logicalIndex, bool sorted, int height) const;
};

#endif
