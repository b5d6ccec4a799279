/*
 * Presents a FlatTreeView to assistive technology as a table whose children are the header cells
 * first and then the cells row by row. TableAccessible makes the cell interfaces when they are
 * asked for, registers them with Qt and keeps only their numbers, while persistent indexes let the
 * cells follow their rows. Questions about the selection are answered from the selection model's
 * ranges. The Notify functions send events that name a cell by the same child number that child()
 * resolves. InstallFlatTreeAccessibility() has to run before Qt first makes an interface for a
 * view, because Qt keeps the one it has made.
 */
#include "lists/flat_tree_accessible.h"

#include "lists/flat_tree_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <climits>
#include <deque>
#include <utility>
#include <vector>

namespace lintaro {
namespace {

// The most cells kept at once: several screens of rows. A client that walks further gets new
// cells and the oldest are deleted.
constexpr int kKeptCells = 1024;
// selectedCells() lists at most this many, so that none of them is deleted while it is listed.
constexpr int kMostCellsListed = kKeptCells / 2;

using Spans = std::vector<std::pair<int, int>>;

// Sorts and joins overlapping or touching spans [first, last].
Spans Joined(Spans spans) {
    // Once sorted by their first number, spans can only meet the last joined one, so a single pass
    // is enough: {5,7}, {0,2}, {3,4} become {0,7}.
    std::sort(spans.begin(), spans.end());
    Spans joined;
    for (const auto& span : spans) {
        // Both ends are inclusive, hence the + 1: {0,2} and {3,4} leave no gap. The maximum below
        // matters when a span lies inside the one before: {0,9} followed by {2,3} must still end
        // at 9.
        if (!joined.empty() && span.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    return joined;
}

// Expects the result of Joined(), where full cover can only be one single span: for a count of 3
// that is {0,2}. A count of 0 is never covered, so an empty table has no selected row or column.
bool CoversAll(const Spans& joined, int count) {
    return count > 0 && joined.size() == 1 && joined[0].first <= 0 && joined[0].second >= count - 1;
}

// The row fills the upper 32 bits and the column the lower: row 2, column 1 gives 2 * 4294967296 +
// 1 = 8589934593. Going through quint32 keeps a negative column from spreading its sign into the
// row's half.
quint64 CellKey(int row, int column) {
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// The rectangle is in the widget's own coordinates. An empty one stays empty instead of being
// moved to a place on the screen where nothing is shown.
QRect OnScreen(const QWidget* widget, const QRect& rect) {
    return rect.isEmpty() ? QRect() : rect.translated(widget->mapToGlobal(QPoint(0, 0)));
}

// Qt returns the interface it already keeps for the view or makes one through the factory, so the
// result may be newly made.
QAccessibleInterface* TableOf(FlatTreeView* view) {
    return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
}

// A cell or a header cell: a child of the view's table with no children of its own and no object.
class LeafAccessible : public QAccessibleInterface {
public:
    explicit LeafAccessible(FlatTreeView* view) : view_(view) {}

    FlatTreeView* view() const { return view_; }

    // With no QObject behind it, Qt cannot find a cell by its object; the table registers each one
    // by number instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* table = TableOf(view_);
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The table is looked up on every call, so a cell holds no pointer that could outlive it.
    QAccessibleInterface* parent() const override { return TableOf(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Ignored: the texts come from the model and are not changed from here.
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Becomes null by itself when the view is destroyed, which a client still holding a cell may
    // outlast; the isValid() of both kinds of cell tests it first.
    QPointer<FlatTreeView> view_;
};

// One cell of the list. It follows its row when rows are inserted or removed above it and becomes
// invalid when its row goes.
class CellAccessible final : public LeafAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(FlatTreeView* view, const QModelIndex& index)
        : LeafAccessible(view), index_(index) {}
    const QPersistentModelIndex& index() const { return index_; }
    // Where the table has filed it.
    quint64 key = 0;

    // Beyond a living row, the cell must belong to the model the view shows now and lie directly
    // under its root; a change of either makes it invalid.
    bool isValid() const override {
        return view_ && index_.isValid() && index_.model() == view_->model() &&
               index_.parent() == view_->rootIndex();
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
        case QAccessible::Name: {
            const QVariant spoken = index_.data(Qt::AccessibleTextRole);
            // Only a missing spoken text falls back to the displayed one; a model that returns an
            // empty string for the spoken text gets an empty name.
            return spoken.isValid() ? spoken.toString() : index_.data(Qt::DisplayRole).toString();
        }
        case QAccessible::Description:
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    // visualRect() answers in viewport coordinates, so it is the viewport and not the view that is
    // mapped to the screen.
    QRect rect() const override {
        return isValid() ? OnScreen(view_->viewport(), view_->visualRect(index_)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // The cast matters: the second base class lies at another address within the object than the
    // first, and a void pointer cannot correct that later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The row and the column are read from the persistent index each time, so they are the present
    // ones and not those the cell was made with.
    int columnIndex() const override { return isValid() ? index_.column() : -1; }
    int rowIndex() const override { return isValid() ? index_.row() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return TableOf(view_); }

private:
    QPersistentModelIndex index_;
};

// Reports a cell that is merely scrolled away as invisible and offscreen, while one whose row is
// gone is reported as invalid and nothing else.
QAccessible::State CellAccessible::state() const {
    QAccessible::State st;
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    const QRect shown = view_->visualRect(index_);
    // The rectangle of a scrolled-out cell need not be empty, so it is compared with the visible
    // area as well.
    if (shown.isEmpty() || !shown.intersects(view_->viewport()->rect())) {
        st.invisible = true;
        st.offscreen = true;
    }
    // Each mode adds to the one before: one selectable cell, then several, then several by
    // extending a range.
    switch (view_->selectionMode()) {
    case QAbstractItemView::NoSelection:
        break;
    case QAbstractItemView::SingleSelection:
        st.selectable = true;
        break;
    case QAbstractItemView::MultiSelection:
        st.selectable = st.multiSelectable = true;
        break;
    case QAbstractItemView::ExtendedSelection:
    case QAbstractItemView::ContiguousSelection:
        st.selectable = st.multiSelectable = st.extSelectable = true;
        break;
    }
    st.selected = isSelected();
    st.focusable = view_->focusPolicy() != Qt::NoFocus;
    // The current cell counts as focused only while the view itself has the keyboard.
    st.focused = view_->hasFocus() && view_->currentIndex() == index_;
    const Qt::ItemFlags flags = index_.flags();
    st.disabled = !flags.testFlag(Qt::ItemIsEnabled);
    // An editable item is reported as such only if the view has some way to start editing it.
    st.editable = flags.testFlag(Qt::ItemIsEditable) &&
                  view_->editTriggers() != QAbstractItemView::NoEditTriggers;
    if (flags.testFlag(Qt::ItemIsUserCheckable)) {
        st.checkable = true;
        // A partially checked box counts as not checked here.
        st.checked = index_.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    return st;
}

// A section of the view's header: the first row of the table's children.
class HeaderCellAccessible final : public LeafAccessible {
public:
    HeaderCellAccessible(FlatTreeView* view, int section)
        : LeafAccessible(view), section_(section) {}
    // This is the logical section, equal to the model's column, so it stays the same when the user
    // drags columns into another order.
    int section() const { return section_; }

    // Only the upper bound is tested; headerCell() makes no cell for a negative section.
    bool isValid() const override { return view_ && section_ < view_->header()->count(); }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || !view_->model()) return {};
        const QAbstractItemModel* model = view_->model();
        switch (t) {
        case QAccessible::Name: {
            const QVariant spoken =
                model->headerData(section_, Qt::Horizontal, Qt::AccessibleTextRole);
            // The same preference as for a cell: spoken text if the model has it, else the
            // displayed title.
            return spoken.isValid() ? spoken.toString()
                                    : model->headerData(section_, Qt::Horizontal).toString();
        }
        case QAccessible::Description:
            return model->headerData(section_, Qt::Horizontal, Qt::AccessibleDescriptionRole)
                .toString();
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid() || shownNowhere()) return {};
        const QHeaderView* header = view_->header();
        // The position from sectionViewportPosition() already allows for horizontal scrolling; the
        // height is that of the whole header strip.
        return OnScreen(header->viewport(),
                        QRect(header->sectionViewportPosition(section_), 0,
                              header->sectionSize(section_), header->viewport()->height()));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    // A hidden section remains a valid child, so hiding a column does not renumber the others.
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
        } else if (shownNowhere()) {
            st.invisible = true;
            st.offscreen = true;
        }
        return st;
    }

private:
    // Uses the view without a test, so callers ask isValid() first.
    bool shownNowhere() const {
        return view_->header()->isHidden() || view_->header()->isSectionHidden(section_);
    }

    int section_;
};

// Declared ahead because the table's description needs it before its definition near the end.
QModelIndex FirstCell(const QItemSelection& selection);

class TableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(FlatTreeView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    // The registered interfaces are kept by Qt and not by this object, so they have to be deleted
    // by number here or they would outlive their table.
    ~TableAccessible() override {
        dropCells();
        dropHeaderCells();
    }

    // Null once the widget is gone; columnCount() and rowCount() then give 0, which also makes
    // child() and headerCell() return null.
    FlatTreeView* view() const { return qobject_cast<FlatTreeView*>(object()); }

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // Public because a cell asks its table for the header above it.
    QAccessibleInterface* headerCell(int section) const;

private:
    // Rows first..last, all with the same selected columns.
    struct Band {
        int first;
        int last;
        Spans columns;
    };
    // The selection as bands of rows: its cost grows with the selection's ranges, not its rows.
    std::vector<Band> selectedBands() const;
    // Just the ranges of the view's present model that lie directly under its root.
    std::vector<QItemSelectionRange> selectionRanges() const;
    CellAccessible* filedCell(quint64 key) const;
    // Moves a cell that is asked for again to the newest end of the order of deletion.
    CellAccessible* keptLonger(quint64 key, CellAccessible* cell) const;
    // Files every kept cell again under its row as it is now; deletes the cells whose row went.
    void refileCells() const;
    // Brings the number of kept cells back to the limit, starting with those not asked for the
    // longest.
    void forgetOldestCells() const;
    void dropCells() const;
    void dropHeaderCells() const;

    // Maps a CellKey() to the number Qt gave the cell. Numbers are kept instead of pointers
    // because a cell may be deleted elsewhere, and a lookup by number can then be checked. These
    // fields are mutable because the const queries fill them.
    mutable QHash<quint64, QAccessible::Id> cells_;
    // Oldest at the front. It may still contain numbers of cells that are already deleted, so each
    // one is checked when it is taken out.
    mutable std::deque<QAccessible::Id> madeInOrder_;
    // One entry per section, with 0 for a header cell not made yet.
    mutable QList<QAccessible::Id> headerCells_;
};

QString TableAccessible::text(QAccessible::Text t) const {
    // A description set on the widget itself comes first; the one built below only fills an empty
    // one.
    QString text = QAccessibleWidget::text(t);
    const FlatTreeView* v = view();
    if (t != QAccessible::Description || !text.isEmpty() || !v || !v->selectionModel() ||
        !v->model())
        return text;
    // A screen reader entering the list reads the table's description with the focused cell:
    // it says which row is selected and what the whole row holds, not just that cell.
    const QModelIndex first = FirstCell(v->selectionModel()->selection());
    if (!first.isValid())
        return QCoreApplication::translate("lintaro::FlatTreeView", "No row selected");
    // The columns are read straight from the model, so describing a row makes no cell interfaces.
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column) {
        const QModelIndex cell = first.sibling(first.row(), column);
        const QVariant spoken = cell.data(Qt::AccessibleTextRole);
        cells << (spoken.isValid() ? spoken.toString() : cell.data(Qt::DisplayRole).toString());
    }
    // Rows are counted from 1 for the listener. Passing both values in one arg() call fills the
    // two places in one pass, so a "%1" inside a cell's text is left as it is.
    return QCoreApplication::translate("lintaro::FlatTreeView", "Row %1 selected: %2")
        .arg(QString::number(first.row() + 1), cells.join(QStringLiteral(", ")));
}

int TableAccessible::columnCount() const {
    const FlatTreeView* v = view();
    return v && v->model() ? v->model()->columnCount(v->rootIndex()) : 0;
}

int TableAccessible::rowCount() const {
    const FlatTreeView* v = view();
    return v && v->model() ? v->model()->rowCount(v->rootIndex()) : 0;
}

// The header counts as one more row: 3 rows of 2 columns have (3 + 1) * 2 = 8 children. The
// product is formed in 64 bits and cut off at INT_MAX, as a long list could overflow an int.
int TableAccessible::childCount() const {
    const long long count = (rowCount() + 1LL) * columnCount();
    return int(std::min<long long>(count, INT_MAX));
}

// Undoes the numbering of FlatTreeAccessibleChild(). With 4 columns, children 0 to 3 are header
// cells and child 9 is row (9 - 4) / 4 = 1, column (9 - 4) % 4 = 1. An index past the last row is
// turned down by cellAt().
QAccessibleInterface* TableAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns <= 0) return nullptr;
    if (index < columns) return headerCell(index);
    return cellAt((index - columns) / columns, (index - columns) % columns);
}

// Answers -1 for a cell of another view or one no longer valid. Header cells come first among the
// children, so their section is already their number. Nothing is changed through the const_cast.
int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    auto* iface = const_cast<QAccessibleInterface*>(child);
    if (auto* cell = dynamic_cast<CellAccessible*>(iface))
        return cell->view() == view() && cell->isValid()
                   ? FlatTreeAccessibleChild(view(), cell->index())
                   : -1;
    if (auto* header = dynamic_cast<HeaderCellAccessible*>(iface))
        return header->view() == view() && header->isValid() ? header->section() : -1;
    return -1;
}

// Takes screen coordinates and tries the header first, since it has a viewport of its own beside
// that of the rows.
QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    FlatTreeView* v = view();
    if (!v) return nullptr;
    const QPoint global(x, y);
    const QHeaderView* header = v->header();
    if (header->isVisible()) {
        const QPoint at = header->viewport()->mapFromGlobal(global);
        // Right of the last section the logical index is -1, for which headerCell() returns null.
        if (header->viewport()->rect().contains(at))
            return headerCell(header->logicalIndexAt(at.x()));
    }
    const QPoint at = v->viewport()->mapFromGlobal(global);
    if (!v->viewport()->rect().contains(at)) return nullptr;
    const QModelIndex index = v->indexAt(at);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

// Gives the view's current cell, whether or not the view has the keyboard, and null if there is
// none directly under the root.
QAccessibleInterface* TableAccessible::focusChild() const {
    const FlatTreeView* v = view();
    if (!v) return nullptr;
    const QModelIndex current = v->currentIndex();
    if (!current.isValid() || current.parent() != v->rootIndex()) return nullptr;
    return cellAt(current.row(), current.column());
}

QAccessibleInterface* TableAccessible::headerCell(int section) const {
    const int columns = columnCount();
    if (section < 0 || section >= columns) return nullptr;
    // A different length means the columns changed since the list was made. All header cells are
    // dropped, and the list starts again with zeros.
    if (headerCells_.size() != columns) {
        dropHeaderCells();
        headerCells_.fill(0, columns);
    }
    // A reference, so that the number registered below is stored straight into the list; the list
    // must not be resized in between.
    QAccessible::Id& id = headerCells_[section];
    // A number whose cell was deleted elsewhere may name another interface by now.
    auto* made = dynamic_cast<HeaderCellAccessible*>(QAccessible::accessibleInterface(id));
    if (id && made && made->view() == view() && made->section() == section) return made;
    auto* cell = new HeaderCellAccessible(view(), section);
    id = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

// Looks a cell up by its place. An entry whose number no longer leads to a cell is removed on the
// way, so the caller can file a new one there.
CellAccessible* TableAccessible::filedCell(quint64 key) const {
    const QAccessible::Id id = cells_.value(key, 0);
    if (!id) return nullptr;
    auto* cell = dynamic_cast<CellAccessible*>(QAccessible::accessibleInterface(id));
    if (!cell) cells_.remove(key);
    return cell;
}

// Returns the cell filed under this place if it still stands there, else makes one. Places outside
// the table give null, so callers may pass numbers they have not checked.
QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
    FlatTreeView* v = view();
    if (!v || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    const quint64 key = CellKey(row, column);
    if (CellAccessible* cell = filedCell(key)) {
        // The key tells where the cell was when it was filed, the persistent index where it is
        // now; only if both agree is it the cell asked for.
        if (cell->isValid() && cell->index().row() == row && cell->index().column() == column)
            return keptLonger(key, cell);
        // The rows moved without a change notice reaching this table.
        refileCells();
        // Refiling may have brought another cell here: after a row is inserted further up, the
        // cell made for row 4 is found under row 5.
        if (CellAccessible* moved = filedCell(key)) return keptLonger(key, moved);
    }
    auto* cell = new CellAccessible(v, v->model()->index(row, column, v->rootIndex()));
    // The key has to be set before forgetOldestCells() runs, which finds a cell's entry through
    // it.
    cell->key = key;
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(cell);
    cells_.insert(key, id);
    madeInOrder_.push_back(id);
    // The new number is at the back of the queue, so the cell about to be returned is not the one
    // deleted.
    forgetOldestCells();
    return cell;
}

CellAccessible* TableAccessible::keptLonger(quint64 key, CellAccessible* cell) const {
    // A cell asked for again counts as new: a listing of the newest cells never holds one that
    // making the next cell deletes.
    const QAccessible::Id id = cells_.value(key, 0);
    // A plain search is enough, because forgetOldestCells() keeps the queue from growing much
    // beyond twice kKeptCells.
    const auto at = std::find(madeInOrder_.begin(), madeInOrder_.end(), id);
    if (at != madeInOrder_.end()) madeInOrder_.erase(at);
    madeInOrder_.push_back(id);
    return cell;
}

// Takes numbers from the front until at most kKeptCells cells are filed. Numbers that no longer
// stand for a filed cell are thrown away without deleting anything.
void TableAccessible::forgetOldestCells() const {
    while (cells_.size() > kKeptCells && !madeInOrder_.empty()) {
        const QAccessible::Id id = madeInOrder_.front();
        madeInOrder_.pop_front();
        auto* cell = dynamic_cast<CellAccessible*>(QAccessible::accessibleInterface(id));
        if (!cell) continue;
        const auto filed = cells_.constFind(cell->key);
        // The cell must be filed under its own key with this very number; otherwise the entry
        // belongs to another cell and has to stay.
        if (filed == cells_.constEnd() || filed.value() != id) continue;
        cells_.erase(filed);
        QAccessible::deleteAccessibleInterface(id);
    }
    // Cells dropped by a refiling leave their numbers behind here.
    if (madeInOrder_.size() > 2 * std::size_t(kKeptCells)) {
        // Keeps only the numbers still in use, in their order. Waiting for twice the limit means
        // that this sweep is not repeated for every new cell.
        QSet<QAccessible::Id> kept;
        for (const QAccessible::Id id : std::as_const(cells_))
            kept.insert(id);
        std::erase_if(madeInOrder_, [&](QAccessible::Id id) { return !kept.contains(id); });
    }
}

// Builds a second table and swaps it in at the end, because changing the keys in place would
// disturb the walk and overwrite entries not yet visited.
void TableAccessible::refileCells() const {
    QHash<quint64, QAccessible::Id> refiled;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        auto* cell = dynamic_cast<CellAccessible*>(QAccessible::accessibleInterface(it.value()));
        if (!cell) continue;
        const quint64 key =
            cell->isValid() ? CellKey(cell->index().row(), cell->index().column()) : 0;
        // Validity is asked again because the 0 given to an invalid cell is also the key of row 0,
        // column 0. Should two cells have come to the same place, the first one met stays and the
        // other is deleted.
        if (!cell->isValid() || refiled.contains(key)) {
            QAccessible::deleteAccessibleInterface(it.value());
            continue;
        }
        cell->key = key;
        refiled.insert(key, it.value());
    }
    // The numbers of the cells deleted above remain in madeInOrder_ until forgetOldestCells()
    // meets or sweeps them.
    cells_.swap(refiled);
}

// The member is emptied before the first deletion, so that it never names a cell that is already
// deleted.
void TableAccessible::dropCells() const {
    const QHash<quint64, QAccessible::Id> cells = std::exchange(cells_, {});
    for (const QAccessible::Id id : cells)
        QAccessible::deleteAccessibleInterface(id);
    madeInOrder_.clear();
}

void TableAccessible::dropHeaderCells() const {
    const QList<QAccessible::Id> cells = std::exchange(headerCells_, {});
    // A 0 stands for a section whose cell was never asked for.
    for (const QAccessible::Id id : cells)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

// Keeps the filed cells in step with the model. A reset or a change of columns discards them along
// with the header cells; a change of rows only moves cells, so they are refiled and clients can go
// on using those whose row remains.
void TableAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::ModelReset:
    case QAccessibleTableModelChangeEvent::ColumnsInserted:
    case QAccessibleTableModelChangeEvent::ColumnsRemoved:
        dropCells();
        dropHeaderCells();
        break;
    case QAccessibleTableModelChangeEvent::RowsInserted:
    case QAccessibleTableModelChangeEvent::RowsRemoved:
        refileCells();
        break;
    case QAccessibleTableModelChangeEvent::DataChanged:
        break; // a cell reads the model whenever it is asked
    }
}

// The displayed title; the spoken one is the name of the header cell.
QString TableAccessible::columnDescription(int column) const {
    const FlatTreeView* v = view();
    return v && v->model() ? v->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString TableAccessible::rowDescription(int row) const {
    const FlatTreeView* v = view();
    return v && v->model() ? v->model()->headerData(row, Qt::Vertical).toString() : QString();
}

// Ranges may overlap, as the selection model can hold them that way; callers that count or compare
// join them first.
std::vector<QItemSelectionRange> TableAccessible::selectionRanges() const {
    std::vector<QItemSelectionRange> ranges;
    const FlatTreeView* v = view();
    if (!v || !v->model() || !v->selectionModel()) return ranges;
    for (const QItemSelectionRange& range : v->selectionModel()->selection())
        if (range.isValid() && range.model() == v->model() && range.parent() == v->rootIndex())
            ranges.push_back(range);
    return ranges;
}

// Cuts the rows at every range edge. Rows 0 to 4 of column 0 and rows 2 to 6 of column 1 give the
// edges 0, 2, 5, 7 and so the bands 0 to 1 with column 0, 2 to 4 with both, and 5 to 6 with column
// 1.
std::vector<TableAccessible::Band> TableAccessible::selectedBands() const {
    const std::vector<QItemSelectionRange> ranges = selectionRanges();
    // Between two neighbouring range edges every row is in the same ranges.
    std::vector<int> edges;
    for (const QItemSelectionRange& range : ranges) {
        edges.push_back(range.top());
        // The row after the last one, so that a band ends just before the next edge.
        edges.push_back(range.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    // Without this, two equal edges would make a band that ends before it begins.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Band> bands;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        Band band{edges[i], edges[i + 1] - 1, {}};
        for (const QItemSelectionRange& range : ranges)
            if (range.top() <= band.first && range.bottom() >= band.last)
                band.columns.push_back({range.left(), range.right()});
        // A gap between ranges: no row in it is selected.
        if (band.columns.empty()) continue;
        band.columns = Joined(std::move(band.columns));
        bands.push_back(std::move(band));
    }
    return bands;
}

// Joined columns and separate bands mean that a cell lying in two ranges is counted once. For the
// example at selectedBands() that is 2 * 1 + 3 * 2 + 2 * 1 = 10.
int TableAccessible::selectedCellCount() const {
    long long count = 0;
    for (const Band& band : selectedBands())
        for (const auto& [left, right] : band.columns)
            count += (band.last - band.first + 1LL) * (right - left + 1LL);
    return int(std::min<long long>(count, INT_MAX));
}

QList<QAccessibleInterface*> TableAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const Band& band : selectedBands())
        for (int row = band.first; row <= band.last; ++row)
            for (const auto& [left, right] : band.columns)
                for (int column = left; column <= right; ++column) {
                    // Tested before cellAt(), so no cell is made that would not be listed.
                    if (cells.size() >= kMostCellsListed) return cells;
                    if (QAccessibleInterface* cell = cellAt(row, column)) cells.append(cell);
                }
    return cells;
}

// Counts only rows selected across all columns, and adds a band's height at once without visiting
// its rows.
int TableAccessible::selectedRowCount() const {
    const int columns = columnCount();
    long long count = 0;
    for (const Band& band : selectedBands())
        if (CoversAll(band.columns, columns)) count += band.last - band.first + 1LL;
    return int(std::min<long long>(count, INT_MAX));
}

// Unlike the count, this list has an entry for each row and grows with the selection.
QList<int> TableAccessible::selectedRows() const {
    const int columns = columnCount();
    QList<int> rows;
    for (const Band& band : selectedBands())
        if (CoversAll(band.columns, columns))
            for (int row = band.first; row <= band.last; ++row)
                rows.append(row);
    return rows;
}

// A row outside the table, such as -1, lies in no range and gives false; selectRow() and
// unselectRow() rely on that when they ask about the neighbours.
bool TableAccessible::isRowSelected(int row) const {
    const int columns = columnCount();
    Spans spans;
    for (const QItemSelectionRange& range : selectionRanges())
        if (range.top() <= row && row <= range.bottom())
            spans.push_back({range.left(), range.right()});
    return CoversAll(Joined(std::move(spans)), columns);
}

// The same test turned round: the rows selected in this column must join into one span over all
// rows. Columns outside the table give false.
bool TableAccessible::isColumnSelected(int column) const {
    const int rows = rowCount();
    Spans spans;
    for (const QItemSelectionRange& range : selectionRanges())
        if (range.left() <= column && column <= range.right())
            spans.push_back({range.top(), range.bottom()});
    return CoversAll(Joined(std::move(spans)), rows);
}

QList<int> TableAccessible::selectedColumns() const {
    QList<int> columns;
    for (int column = 0, count = columnCount(); column < count; ++column)
        if (isColumnSelected(column)) columns.append(column);
    return columns;
}

// Returns false where the view's selection mode or behaviour does not allow a whole row, and
// leaves the selection as it was.
bool TableAccessible::selectRow(int row) {
    FlatTreeView* v = view();
    if (!v || !v->selectionModel() || row < 0 || row >= rowCount() || columnCount() <= 0 ||
        v->selectionBehavior() == QAbstractItemView::SelectColumns)
        return false;
    QItemSelectionModel* selection = v->selectionModel();
    const QModelIndex index = v->model()->index(row, 0, v->rootIndex());
    switch (v->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        // If single items are selected, a row of several columns would be more than the one item
        // the mode allows.
        if (v->selectionBehavior() != QAbstractItemView::SelectRows && columnCount() > 1)
            return false;
        // The one selected row is the current one, as after a click.
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    case QAbstractItemView::ContiguousSelection:
        // The selection has to stay in one piece: with rows 3 to 5 selected, row 6 extends it,
        // while row 9 starts a new one.
        if (!isRowSelected(row - 1) && !isRowSelected(row + 1)) selection->clearSelection();
        break;
    default:
        break;
    }
    // The Rows flag widens the index in column 0 to the whole row.
    selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

// Returns true also for a row that was not selected, as long as the mode permits the change.
bool TableAccessible::unselectRow(int row) {
    FlatTreeView* v = view();
    if (!v || !v->selectionModel() || row < 0 || row >= rowCount() || columnCount() <= 0)
        return false;
    switch (v->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        // A user cannot take the one selection away either.
        if (selectedRowCount() == 1) return false;
        break;
    case QAbstractItemView::ContiguousSelection:
        // With rows 3 to 5 selected, row 4 has to stay, while row 3 or row 5 can go.
        if (isRowSelected(row - 1) && isRowSelected(row + 1)) return false; // it would split
        break;
    default:
        break;
    }
    const QModelIndex index = v->model()->index(row, 0, v->rootIndex());
    v->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

// The counterpart of selectRow(), refused where the view selects by rows.
bool TableAccessible::selectColumn(int column) {
    FlatTreeView* v = view();
    if (!v || !v->selectionModel() || column < 0 || column >= columnCount() || rowCount() <= 0 ||
        v->selectionBehavior() == QAbstractItemView::SelectRows ||
        v->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    QItemSelectionModel::SelectionFlags command =
        QItemSelectionModel::Select | QItemSelectionModel::Columns;
    switch (v->selectionMode()) {
    case QAbstractItemView::SingleSelection:
        // A column of several rows is more than the one item that this mode allows.
        if (rowCount() > 1) return false;
        command |= QItemSelectionModel::Clear;
        break;
    case QAbstractItemView::ContiguousSelection:
        // A column beside a selected one extends the block; any other replaces it. Putting Clear
        // into the command makes it one change of the selection instead of two.
        if (!isColumnSelected(column - 1) && !isColumnSelected(column + 1))
            command |= QItemSelectionModel::Clear;
        break;
    default:
        break;
    }
    v->selectionModel()->select(v->model()->index(0, column, v->rootIndex()), command);
    return true;
}

// Refuses single selection altogether, and for a contiguous one it refuses a column between two
// selected ones, which would split the block.
bool TableAccessible::unselectColumn(int column) {
    FlatTreeView* v = view();
    if (!v || !v->selectionModel() || column < 0 || column >= columnCount() || rowCount() <= 0 ||
        v->selectionBehavior() == QAbstractItemView::SelectRows ||
        v->selectionMode() == QAbstractItemView::NoSelection ||
        v->selectionMode() == QAbstractItemView::SingleSelection)
        return false;
    if (v->selectionMode() == QAbstractItemView::ContiguousSelection &&
        isColumnSelected(column - 1) && isColumnSelected(column + 1))
        return false;
    v->selectionModel()->select(v->model()->index(0, column, v->rootIndex()),
                                QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}

// Defined down here because it needs the complete TableAccessible. The dynamic_cast gives null if
// the view's interface is of another kind, and the list is then empty.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    auto* table = dynamic_cast<TableAccessible*>(TableOf(view_));
    QAccessibleInterface* header =
        table && isValid() ? table->headerCell(index_.column()) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // The interface is looked for under each class name from the most derived one up, so a
    // view derived from FlatTreeView comes here before it would reach the tree view's name.
    if (className != QLatin1String("lintaro::FlatTreeView")) return nullptr;
    // Null tells Qt that this factory has nothing for the object, and it goes on looking
    // elsewhere.
    auto* view = qobject_cast<FlatTreeView*>(object);
    return view ? new TableAccessible(view) : nullptr;
}

// The event is sent for the view with a child number, which the receiver resolves through the
// table's child(). An index without a number, such as the invalid one for an empty selection,
// sends nothing.
void Notify(FlatTreeView* view, QAccessible::Event type, const QModelIndex& index) {
    const int child = FlatTreeAccessibleChild(view, index);
    if (child < 0) return;
    QAccessibleEvent event(view, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

// The first cell of a selection change: naming every cell of a selection of a million rows would
// take far longer than making it.
QModelIndex FirstCell(const QItemSelection& selection) {
    // First in the order the selection holds its ranges, which need not be the topmost row.
    for (const QItemSelectionRange& range : selection)
        if (range.isValid()) return range.topLeft();
    return {};
}

} // namespace

void InstallFlatTreeAccessibility() {
    // A static local is initialised once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

// The number of a cell among the table's children, or -1 if it is not a cell directly under the
// view's root.
int FlatTreeAccessibleChild(const FlatTreeView* view, const QModelIndex& index) {
    if (!view || !view->model() || !index.isValid() || index.model() != view->model() ||
        index.parent() != view->rootIndex())
        return -1;
    // The + 1 skips the header's row: with 4 columns, row 1, column 1 is (1 + 1) * 4 + 1 = 9. The
    // sum is made in 64 bits, and a number too large for an int becomes -1 instead of wrapping
    // round to another cell.
    const long long child =
        (index.row() + 1LL) * view->model()->columnCount(view->rootIndex()) + index.column();
    return child <= INT_MAX ? int(child) : -1;
}

void NotifyFlatTreeCurrentChanged(FlatTreeView* view, const QModelIndex& current) {
    // With no assistive technology listening there is nothing to do, and without the keyboard in
    // the view a focus event would be untrue.
    if (!QAccessible::isActive() || !view->hasFocus()) return;
    Notify(view, QAccessible::Focus, current);
}

void NotifyFlatTreeSelectionChanged(FlatTreeView* view, const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    if (!QAccessible::isActive()) return;
    // Each event names one cell at most, however large the change; if nothing was added or
    // removed, Notify() drops that event.
    Notify(view, QAccessible::SelectionAdd, FirstCell(selected));
    Notify(view, QAccessible::SelectionRemove, FirstCell(deselected));
}

// Names the selected row's cell as the focus when the keyboard comes to the list. Without a
// selection no event is sent from here.
void NotifyFlatTreeEntered(FlatTreeView* view) {
    if (!QAccessible::isActive() || !view->hasFocus() || !view->selectionModel()) return;
    const QModelIndex first = FirstCell(view->selectionModel()->selection());
    if (!first.isValid()) return;
    const QModelIndex current = view->currentIndex();
    // Keeps the current column if the current cell is in the selected row; otherwise the row is
    // announced by its first column.
    const int column = current.isValid() && current.row() == first.row() ? current.column() : 0;
    Notify(view, QAccessible::Focus, first.sibling(first.row(), column));
}

} // namespace lintaro
