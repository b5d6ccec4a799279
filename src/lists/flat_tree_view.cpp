/*
 * Draws and drives a one-level list in a QTreeView by arithmetic, so no per-row layout is built.
 * One height measured from the first row, rowHeight_, together with the scroll bar's value gives
 * each row's place; painting, hit tests, scrolling, selection and cursor movement all derive from
 * those two. A layout measures that height before the scroll bar ranges are set, and methods that
 * need positions first run a postponed layout. Columns come from the header. The hovered row is a
 * single number that is refreshed as the pointer or the rows move, and focus, current cell and
 * selection changes are passed on to accessibility.
 */
#include "lists/flat_tree_view.h"

#include "lists/flat_tree_accessible.h"

#include <QAbstractItemDelegate>
#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace lintaro {

// Expanding and indentation are switched off because the row arithmetic counts just the direct
// children of rootIndex(): an expanded child would have no place in it. The accessibility call may
// be repeated, so each view can make it.
FlatTreeView::FlatTreeView(QWidget* parent) : QTreeView(parent) {
    InstallFlatTreeAccessibility();
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(0);
}

// Does nothing here. setHoveredRow calls it once per change, with -1 when no row is hovered.
void FlatTreeView::hoveredRowChanged(int) {}

// Without a model this is 0, and several methods lean on that instead of testing model()
// themselves: rowAtY then finds no row, so indexAt returns before it touches the model.
int FlatTreeView::rowCountShown() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// The row's top edge in viewport coordinates, negative for a row scrolled off the top: row 10 at
// 20 pixels a row and an offset of 150 starts at 50. The product is formed in 64 bits because a
// million rows or more can pass the range of int, and the clamp to half that range leaves room for
// adding a height to the result.
int FlatTreeView::rowTop(int row) const {
    const long long top = static_cast<long long>(row) * rowHeight_ - verticalOffset();
    return static_cast<int>(std::clamp<long long>(top, INT_MIN / 2, INT_MAX / 2));
}

// The inverse of rowTop, or -1 where there is no row. With 20 pixel rows and an offset of 30, y =
// 45 gives 75 / 20, row 3.
int FlatTreeView::rowAtY(int y) const {
    if (rowHeight_ <= 0) return -1;
    // Integer division rounds toward zero, so at an offset of 0 and 20 pixel rows y = -5 gives row
    // 0 when scrolling by pixels. The branch for scrolling by items has to test for a negative
    // value to get -1 there.
    const long long at = static_cast<long long>(y) + verticalOffset();
    // Scrolled by pixels, the tree view rounds a point just above the first row into it.
    const long long row =
        verticalScrollMode() == ScrollPerPixel ? at / rowHeight_ : (at < 0 ? -1 : at / rowHeight_);
    return row >= 0 && row < rowCountShown() ? static_cast<int>(row) : -1;
}

// Counts whole rows only, but at least one, so that paging still moves in a viewport lower than a
// row: 250 pixels hold 12 rows of 20.
int FlatTreeView::rowsPerPage() const {
    return rowHeight_ > 0 ? std::max(1, viewport()->height() / rowHeight_) : 1;
}

// Takes -1 and rows that are off screen without repainting anything, so setHoveredRow and
// currentChanged need not check first.
void FlatTreeView::updateRow(int row) {
    if (row < 0 || rowHeight_ <= 0) return;
    const QRect band(0, rowTop(row), viewport()->width(), rowHeight_);
    if (band.intersects(viewport()->rect())) viewport()->update(band);
}

// The tallest size hint among the first row's visible cells becomes the height of all rows: hints
// of 18, 22 and 20 give 22. It ends as 0 with no model, no rows or no delegate, and the other
// methods read 0 as "nothing to place" and must test for it before dividing.
void FlatTreeView::measureRowHeight() {
    int height = 0;
    if (model() && rowCountShown() > 0 && itemDelegate()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        for (int c = 0; c < header()->count(); ++c) {
            if (header()->isSectionHidden(c)) continue;
            const QModelIndex index = model()->index(0, c, rootIndex());
            height =
                std::max(height, itemDelegateForIndex(index)->sizeHint(option, index).height());
        }
    }
    rowHeight_ = height;
}

// The measuring has to come first: the item view's layout calls updateGeometries, which computes
// the scroll ranges from rowHeight_ and measures by itself only when the height is still 0. The
// hovered row is looked up last, once the rows have their new places.
void FlatTreeView::doItemsLayout() {
    // The tree view would lay out an item for every row here.
    measureRowHeight();
    QAbstractItemView::doItemsLayout();
    header()->doItemsLayout();
    hoverUnderPointer();
}

// The hovered row is a plain number that means nothing after a reset, so it is dropped, and
// hoveredRowChanged told, before the view starts over.
void FlatTreeView::reset() {
    setHoveredRow(-1);
    QTreeView::reset();
}

// The pixels scrolled off the top in either mode. Scrolling by items, the bar counts rows, so a
// value of 7 with 20 pixel rows is 140.
int FlatTreeView::verticalOffset() const {
    if (verticalScrollMode() == ScrollPerItem) return verticalScrollBar()->value() * rowHeight_;
    return verticalScrollBar()->value();
}

// Needs a current rowHeight_. It sets the vertical bar first because the sideways range looks at
// whether the vertical one has anything to scroll.
void FlatTreeView::setScrollBarRanges() {
    const int rows = rowCountShown();
    const QSize area = viewport()->size();
    QScrollBar* vbar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerItem) {
        // With 100 rows of 20 pixels in a viewport of 250, a page is 12 and the maximum 88, which
        // leaves rows 88 to 99 whole on screen at the end.
        const int page = rowHeight_ > 0 ? std::max(1, area.height() / rowHeight_) : 1;
        vbar->setRange(0, std::max(0, rows - page));
        vbar->setPageStep(page);
        vbar->setSingleStep(1);
    } else {
        // The same 100 rows by pixels are 2000 long, so the maximum is 1750. The single step is
        // 250 / 13 = 19, a little under a row, and at least 2. The length is 64-bit and the range
        // is cut at INT_MAX for very long lists.
        const long long length = static_cast<long long>(rows) * rowHeight_;
        vbar->setRange(0,
                       static_cast<int>(std::clamp<long long>(length - area.height(), 0, INT_MAX)));
        vbar->setPageStep(area.height());
        const int shown = rowHeight_ > 0 ? area.height() / rowHeight_ : rows;
        vbar->setSingleStep(std::max(area.height() / (shown + 1), 2));
    }

    // Sideways: a step is a share of the viewport by the whole columns that fit into it.
    QScrollBar* hbar = horizontalScrollBar();
    // Columns are counted from the last one backwards, since the furthest scroll position has to
    // bring the last columns into view. Widths of 100, 80 and 120 in 210 pixels: 120 and then 200
    // fit, 300 does not, so two fit and scrolling by items runs from 0 to 1.
    const int columns = header()->count();
    int fitting = 0;
    for (int width = 0, v = columns - 1; v >= 0; --v) {
        width += header()->sectionSize(header()->logicalIndex(v));
        if (width > area.width()) break;
        ++fitting;
    }
    // A last column wider than the viewport fits zero times; counting it as one keeps the final
    // column reachable as the maximum and the page step above 0.
    if (columns > 0) fitting = std::max(1, fitting);
    if (horizontalScrollMode() == ScrollPerItem) {
        hbar->setRange(0, columns - fitting);
        hbar->setPageStep(fitting);
        hbar->setSingleStep(1);
    } else {
        const int length = header()->length();
        int width = area.width();
        // When all columns fit into the viewport as it would be without scroll bars, and the rows
        // need no vertical bar, that larger width is used. Otherwise the space taken by a bar
        // could itself be the reason for keeping a bar.
        if (maximumViewportSize().width() >= length && vbar->maximum() <= 0)
            width = maximumViewportSize().width();
        hbar->setPageStep(width);
        hbar->setRange(0, std::max(length - width, 0));
        hbar->setSingleStep(std::max(width / (fitting + 1), 2));
    }
}

// Reserves a strip above the viewport for the header, places the header there, then renews the
// scroll ranges. Changing the margins can resize the viewport and lead back here, so
// inGeometryUpdate_ turns the nested call away.
void FlatTreeView::updateGeometries() {
    if (inGeometryUpdate_) return;
    inGeometryUpdate_ = true;
    QHeaderView* head = header();
    int height = 0;
    if (!head->isHidden()) {
        height = std::max(head->minimumHeight(), head->sizeHint().height());
        height = std::min(height, head->maximumHeight());
    }
    setViewportMargins(0, height, 0, 0);
    // Read after the margins are set, because they move the viewport. With a header 24 high,
    // area.top() lies 24 below the strip's top, and subtracting the height puts the header back
    // into the strip.
    const QRect area = viewport()->geometry();
    head->setGeometry(area.left(), area.top() - height, area.width(), height);
    // The header's updateGeometries is a protected slot, so it is reached by name through the
    // meta-object.
    QMetaObject::invokeMethod(head, "updateGeometries");
    // A layout done while the list was empty leaves the height at 0; rows that have arrived since
    // are measured here, before the ranges need it.
    if (rowHeight_ <= 0 && rowCountShown() > 0) measureRowHeight();
    setScrollBarRanges();
    inGeometryUpdate_ = false;
    QAbstractItemView::updateGeometries();
}

void FlatTreeView::scrollContentsBy(int dx, int dy) {
    // The tree view moves the header and stops a pending auto-scroll; having no items of its own
    // it moves nothing else. A few rows repaint in far less time than it takes to track what moved.
    QTreeView::scrollContentsBy(dx, dy);
    if (dx || dy) viewport()->update();
}

// The size that would show all rows and columns without scrolling. The sum is 64-bit and capped at
// half of INT_MAX, so a huge list cannot overflow it.
QSize FlatTreeView::viewportSizeHint() const {
    const long long height = static_cast<long long>(rowCountShown()) * rowHeight_ +
                             (header()->isHidden() ? 0 : header()->height());
    return QSize(header()->length(), static_cast<int>(std::min<long long>(height, INT_MAX / 2)));
}

// Lets const queries run the postponed layout, which changes rowHeight_ and the scroll ranges.
// Call it before reading either of them, not after.
void FlatTreeView::layOutNow() const {
    // A layout the view has put off is done before anything is measured.
    const_cast<FlatTreeView*>(this)->executeDelayedItemsLayout();
}

// The row comes from arithmetic and the column from the header; a point that misses either gives
// an invalid index.
QModelIndex FlatTreeView::indexAt(const QPoint& point) const {
    layOutNow();
    const int row = rowAtY(point.y());
    if (row < 0) return {};
    const int column = header()->logicalIndexAt(point.x());
    if (column < 0) return {};
    return model()->index(row, column, rootIndex());
}

// An empty rectangle answers for an index of another model or another parent, and for a hidden
// column. A row that is merely scrolled away still gets its true rectangle, outside the viewport.
QRect FlatTreeView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        isColumnHidden(index.column()))
        return {};
    layOutNow();
    if (rowHeight_ <= 0) return {};
    return QRect(columnViewportPosition(index.column()), rowTop(index.row()),
                 columnWidth(index.column()), rowHeight_);
}

// Does the vertical half of scrollTo. False means that the index is not one of this view's rows or
// that there is no row height yet, and scrollTo then leaves the columns alone too.
bool FlatTreeView::scrollToRow(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) return false;
    executeDelayedItemsLayout();
    if (rowHeight_ <= 0) return false;
    const int row = index.row();
    const int height = viewport()->height();
    QScrollBar* vbar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerItem) {
        const int page = rowsPerPage();
        const int top = vbar->value();
        if (hint == EnsureVisible && row >= top && row < top + page) {
            // shown already
        } else if (hint == PositionAtTop || (hint == EnsureVisible && row < top)) {
            vbar->setValue(row);
        } else {
            // The bottom, or the middle with a leaning to the top.
            const int space = hint == PositionAtCenter ? height / 2 + rowHeight_ - 1 : height;
            vbar->setValue(space > rowHeight_ ? row - space / rowHeight_ + 1 : row);
        }
    } else {
        // As the tree view does it, to the pixel: a row brought up from below ends one pixel
        // lower than the viewport's last.
        const long long top = static_cast<long long>(row) * rowHeight_ - vbar->value();
        const long long bottom = top + rowHeight_ - 1;
        // A viewport lower than a row counts as "above", so that the row's top edge is what gets
        // shown.
        const bool above = hint == EnsureVisible && (top < 0 || height < rowHeight_);
        const bool below = hint == EnsureVisible && bottom > height - 1 && rowHeight_ < height;
        // With a viewport of 250, 20 pixel rows and the bar at 0, row 30 spans 600 to 619.
        // Bringing it up from below adds 619 - 250 = 369; centring adds 600 - 115 = 485 and puts
        // the row at 115.
        long long value = vbar->value();
        if (hint == PositionAtTop || above)
            value += top;
        else if (hint == PositionAtBottom || below)
            value += bottom - height;
        else if (hint == PositionAtCenter)
            value += top - (height - rowHeight_) / 2;
        vbar->setValue(static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)));
    }
    return true;
}

void FlatTreeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!scrollToRow(index, hint)) return;

    // Horizontally, the cell's column comes into view.
    if (header()->count() == 0 || isColumnHidden(index.column())) return;
    const int width = viewport()->width();
    const int position = header()->sectionPosition(index.column());
    const int cell = header()->sectionSize(index.column());
    QScrollBar* hbar = horizontalScrollBar();
    if (horizontalScrollMode() == ScrollPerItem) {
        const int visual = header()->visualIndex(index.column());
        if (visual < hbar->value() || cell > width) hbar->setValue(visual);
        return;
    }
    // Position is measured along the whole header, so the offset turns it into a viewport
    // coordinate. A column at 400, 100 wide, in a viewport of 300 with offset 0 ends at 500, and
    // the bar goes to 200 to set it against the right edge. A cell wider than the viewport is
    // shown from its start.
    const int offset = header()->offset();
    if (hint == PositionAtCenter)
        hbar->setValue(position - (width - cell) / 2);
    else if (position - offset < 0 || cell > width)
        hbar->setValue(position);
    else if (position - offset + cell > width)
        hbar->setValue(position - width + cell);
}

// Returns the index to move to and leaves making it current to the caller. Up, down, page and end
// keys keep the column and stop at the first or last row; left and right scroll and return the
// current index unchanged.
QModelIndex FlatTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    executeDelayedItemsLayout();
    const int rows = rowCountShown();
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        // With no current cell, whatever the key, the start is row 0 in the first visible column.
        // The variable c is a visual position, which logicalIndex turns into the model's column,
        // as the user may have moved sections.
        int c = 0;
        while (c < header()->count() && header()->isSectionHidden(header()->logicalIndex(c)))
            ++c;
        if (rows > 0 && c < header()->count())
            return model()->index(0, header()->logicalIndex(c), rootIndex());
        return {};
    }
    if (isRightToLeft()) {
        if (cursorAction == MoveRight)
            cursorAction = MoveLeft;
        else if (cursorAction == MoveLeft)
            cursorAction = MoveRight;
    }
    const int row = current.row();
    const auto at = [&](int r) {
        return model()->index(std::clamp(r, 0, rows - 1), current.column(), rootIndex());
    };
    // A page is the viewport's height, measured from the row's own place.
    const auto rowAtPixel = [&](long long y) {
        return rowHeight_ > 0 ? static_cast<int>(std::clamp<long long>(y / rowHeight_, 0, rows - 1))
                              : row;
    };
    // Paging works on pixel positions in the whole list. Row 30 of 20 pixels starts at 600; in a
    // viewport of 250, page down reaches 850 / 20 = row 42 and page up 350 / 20 = row 17. Row 5
    // would land at -150 and goes to row 0.
    const long long y = static_cast<long long>(row) * rowHeight_;
    switch (cursorAction) {
    case MoveNext:
    case MoveDown:
        return at(row + 1);
    case MovePrevious:
    case MoveUp:
        return at(row - 1);
    case MovePageUp:
        return at(y - viewport()->height() < 0 ? 0 : rowAtPixel(y - viewport()->height()));
    case MovePageDown:
        return at(rowAtPixel(y + viewport()->height()));
    case MoveHome:
        return at(0);
    case MoveEnd:
        return at(rows - 1);
    case MoveLeft:
    case MoveRight: {
        // Whole rows are selected: left and right scroll sideways.
        QScrollBar* hbar = horizontalScrollBar();
        hbar->setValue(hbar->value() +
                       (cursorAction == MoveLeft ? -hbar->singleStep() : hbar->singleStep()));
        viewport()->update();
        break;
    }
    }
    return current;
}

// Turns a rectangle in viewport coordinates into one block of cells between the cells at two
// opposite corners, with the corners swapped for right-to-left layouts.
void FlatTreeView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel() || rect.isNull()) return;
    executeDelayedItemsLayout();
    const QRect r = rect.normalized();
    const QPoint first(isRightToLeft() ? r.right() : r.left(), r.top());
    const QPoint last(isRightToLeft() ? r.left() : r.right(), r.bottom());
    QModelIndex topLeft = indexAt(first);
    QModelIndex bottomRight = indexAt(last);
    // Both corners off the cells means that no cell is meant: a command with Clear empties the
    // selection, others change nothing.
    if (!topLeft.isValid() && !bottomRight.isValid()) {
        if (command & QItemSelectionModel::Clear) selectionModel()->clear();
        return;
    }
    const int rows = rowCountShown();
    // One corner off the cells is stretched to the list's own end, so a drag that finishes below
    // the last row selects down to that row.
    if (!topLeft.isValid()) topLeft = model()->index(0, 0, rootIndex());
    if (!bottomRight.isValid())
        bottomRight =
            model()->index(rows - 1, header()->logicalIndex(header()->count() - 1), rootIndex());
    const auto enabled = [](const QModelIndex& i) { return (i.flags() & Qt::ItemIsEnabled) != 0; };
    if (!enabled(topLeft) || !enabled(bottomRight)) return;
    // The corners are sorted by model row and column, because moved sections can put column 3 to
    // the left of column 1, and a selection range needs its smaller numbers first.
    const int top = std::min(topLeft.row(), bottomRight.row());
    const int bottom = std::max(topLeft.row(), bottomRight.row());
    const int left = std::min(topLeft.column(), bottomRight.column());
    const int right = std::max(topLeft.column(), bottomRight.column());
    const QItemSelection selection(model()->index(top, left, rootIndex()),
                                   model()->index(bottom, right, rootIndex()));
    selectionModel()->select(selection, command);
}

// Yields one band per selected range, from its leftmost to its rightmost visible column, cut to
// the viewport. Clipping to rowsShown also keeps the height product small: a range of rows 0 to
// 999999 with 40 to 53 on screen makes a band of 14 rows.
QRegion FlatTreeView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    if (rowHeight_ <= 0) return region;
    const QRect shown = viewport()->rect();
    const auto [firstShown, lastShown] = rowsShown();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) continue;
        // Only the rows on screen: a range may span a million rows.
        const int top = std::max(range.top(), firstShown);
        const int bottom = std::min(range.bottom(), lastShown);
        if (top > bottom) continue;
        int left = INT_MAX, right = INT_MIN;
        for (int c = range.left(); c <= range.right(); ++c) {
            if (isColumnHidden(c)) continue;
            left = std::min(left, columnViewportPosition(c));
            right = std::max(right, columnViewportPosition(c) + columnWidth(c));
        }
        // With all of the range's columns hidden, left is still INT_MAX and right INT_MIN, so the
        // range is skipped.
        if (left >= right) continue;
        const QRect band(left, rowTop(top), right - left, (bottom - top + 1) * rowHeight_);
        if (band.intersects(shown)) region += band.intersected(shown);
    }
    return region;
}

// Draws just the rows that touch the event's area. With 20 pixel rows and no scrolling, an area
// from 45 to 90 starts at row 2 and stops at row 5, whose top of 100 lies beyond it. The postponed
// layout runs first, as it may change the row height.
void FlatTreeView::paintEvent(QPaintEvent* event) {
    executeDelayedItemsLayout();
    QPainter painter(viewport());
    if (!model() || header()->count() == 0 || rowHeight_ <= 0 || !itemDelegate()) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    const int rows = rowCountShown();
    int row = rowAtY(std::max(area.top(), 0));
    if (row < 0) return;
    for (; row < rows; ++row) {
        const int top = rowTop(row);
        if (top > area.bottom()) break;
        option.rect = QRect(0, top, viewport()->width(), rowHeight_);
        drawRow(&painter, option, model()->index(row, 0, rootIndex()));
    }
}

// Draws one row cell by cell in the header's visual order. Only the row and the parent of the
// index choose the cells; the index itself also decides the colour behind the row's focus frame.
void FlatTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem cellOption = option;
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus();
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const int row = index.row();
    const int width = viewport()->width();
    // Whole rows are selected: the style draws the selection over the whole cell.
    cellOption.showDecorationSelected = true;
    if (alternatingRowColors())
        cellOption.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);

    // Hidden columns are left out, but those scrolled off sideways stay in the list, so a cell's
    // place as first, middle or last does not change while scrolling.
    QList<int> columns;
    for (int v = 0; v < header()->count(); ++v) {
        const int logical = header()->logicalIndex(v);
        if (!header()->isSectionHidden(logical)) columns.append(logical);
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        const int x = columnViewportPosition(column);
        const int w = columnWidth(column);
        if (x + w <= 0 || x >= width) continue;
        const QModelIndex cell = model()->index(row, column, index.parent());
        cellOption.viewItemPosition = columns.size() == 1       ? QStyleOptionViewItem::OnlyOne
                                      : i == 0                  ? QStyleOptionViewItem::Beginning
                                      : i + 1 == columns.size() ? QStyleOptionViewItem::End
                                                                : QStyleOptionViewItem::Middle;
        // The same option serves all cells, so the state starts afresh from the row's; otherwise
        // one cell's selection, focus or disabled flag would carry over to the next.
        cellOption.state = state;
        if (selectionModel()->isSelected(cell)) cellOption.state |= QStyle::State_Selected;
        // The focus mark goes either on the current cell here or around the whole row below,
        // depending on allColumnsShowFocus.
        if (focused && current == cell && !allColumnsShowFocus())
            cellOption.state |= QStyle::State_HasFocus;
        cellOption.state.setFlag(QStyle::State_MouseOver, row == hoveredRow_);
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Inactive;
            if (!(cell.flags() & Qt::ItemIsEnabled)) {
                cellOption.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            } else if (cellOption.state & QStyle::State_Active) {
                group = QPalette::Active;
            }
            cellOption.palette.setCurrentColorGroup(group);
        }
        // The row's background (alternate colours), then the cell with its selection.
        QStyleOptionViewItem background = cellOption;
        // The selected flag is removed from the copy so that this step paints the row's plain
        // background; the delegate then paints the cell with its selection over it.
        background.state &= ~QStyle::State_Selected;
        background.rect = QRect(x, option.rect.y(), w, option.rect.height());
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &background, painter, this);
        cellOption.rect = background.rect;
        itemDelegateForIndex(cell)->paint(painter, cellOption, cell);
    }

    if (allColumnsShowFocus() && focused && current.isValid() && current.row() == row &&
        current.parent() == index.parent()) {
        QStyleOptionFocusRect focus;
        // Copies only the part common to all style options, such as state and palette, since the
        // two option types differ beyond it.
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange;
        const QPalette::ColorGroup group =
            (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = option.palette.color(
            group, selectionModel()->isSelected(index) ? QPalette::Highlight : QPalette::Window);
        // The frame spans all columns, including those off screen: scrolled by 90 with a header
        // 300 long, it runs from -90 to 210. visualRect then mirrors it for right-to-left layouts.
        const QRect band(-header()->offset(), option.rect.y(), header()->length(),
                         option.rect.height());
        focus.rect = style()->visualRect(layoutDirection(), viewport()->rect(), band);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
    }
}

// The first and last row to consider for the screen. The extra row at the end covers rows cut at
// both edges, so the last may lie just below the viewport: offset 50, 20 pixel rows and a height
// of 250 give rows 2 to 15. With nothing to show, {0, -1} makes callers' clipped ranges empty.
std::pair<int, int> FlatTreeView::rowsShown() const {
    const int rows = rowCountShown();
    if (rowHeight_ <= 0 || rows == 0) return {0, -1};
    const int first = std::clamp(verticalOffset() / rowHeight_, 0, rows - 1);
    const int last = std::min(rows - 1, first + viewport()->height() / rowHeight_ + 1);
    return {first, last};
}

void FlatTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != rootIndex()) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Every row takes the first row's height, so only a change to it can move anything.
    if (topLeft.row() == 0) {
        const int before = rowHeight_;
        measureRowHeight();
        if (rowHeight_ != before) {
            updateGeometries();
            viewport()->update();
        }
    }
    // Only the rows on screen are repainted: after a change to a million rows, looking at each
    // changed row would take far longer than the change.
    const auto [firstShown, lastShown] = rowsShown();
    const int first = std::max(topLeft.row(), firstShown);
    const int last = std::min(bottomRight.row(), lastShown);
    if (first > last) return;
    for (int row = first; row <= last; ++row)
        updateRow(row);
    // The item view is told of the clipped rows only: for a change to rows 0 to 999999 with 40 to
    // 53 on screen, it hears of 40 to 53.
    QAbstractItemView::dataChanged(model()->index(first, topLeft.column(), rootIndex()),
                                   model()->index(last, bottomRight.column(), rootIndex()), roles);
}

// Only marks the layout as due, so a burst of insertions costs one layout; methods that need
// positions sooner run it themselves. Rows added below another parent are not shown and need none.
void FlatTreeView::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (parent == rootIndex()) scheduleDelayedItemsLayout();
    QAbstractItemView::rowsInserted(parent, start, end);
}

// The tree view's own versions of the handlers below read its per-row items; the item view's do
// what a flat list needs.
void FlatTreeView::verticalScrollbarValueChanged(int value) {
    QAbstractItemView::verticalScrollbarValueChanged(value);
    hoverUnderPointer();
}

// Selects everything as one range, whatever the number of rows. Modes that allow one row or none
// are refused.
void FlatTreeView::selectAll() {
    const int rows = rowCountShown();
    const int columns = model() ? model()->columnCount(rootIndex()) : 0;
    if (!selectionModel() || selectionMode() == SingleSelection || selectionMode() == NoSelection ||
        rows == 0 || columns == 0)
        return;
    selectionModel()->select(QItemSelection(model()->index(0, 0, rootIndex()),
                                            model()->index(rows - 1, columns - 1, rootIndex())),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The frame drawn around a whole row reaches beyond the current cell, so both the row it leaves
// and the row it enters are repainted in full.
void FlatTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (allColumnsShowFocus()) {
        if (previous.isValid()) updateRow(previous.row());
        if (current.isValid()) updateRow(current.row());
    }
    NotifyFlatTreeCurrentChanged(this, current);
}

// The timer has the view as its context, so the postponed call is dropped if the view is destroyed
// first.
void FlatTreeView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // The reader hears the table first, which the widget tells once this handler is over; then
    // the row that is selected in it.
    QTimer::singleShot(0, this, [this] { NotifyFlatTreeEntered(this); });
}

void FlatTreeView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    NotifyFlatTreeSelectionChanged(this, selected, deselected);
}

void FlatTreeView::keyboardSearch(const QString& search) {
    QAbstractItemView::keyboardSearch(search);
}

// Returns -1 for "no hint". As only rows near the top of the viewport are measured, the cost does
// not grow with the list, but the answer depends on the scroll position. An empty spot at y = 0
// gives -1 from rowAtY, which is raised to row 0.
int FlatTreeView::sizeHintForColumn(int column) const {
    // The widest of the rows on screen.
    layOutNow();
    if (!model() || column < 0 || column >= header()->count() || rowHeight_ <= 0) return -1;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    const int first = std::max(0, rowAtY(0));
    const int last = std::min(rowCountShown() - 1, first + rowsPerPage());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, column, rootIndex());
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return widest;
}

// A press while an editor is open is let through to the item view; other states than idle stop
// here.
void FlatTreeView::mousePressEvent(QMouseEvent* event) {
    // As in a tree view, a press outside the viewport, or while dragging, selects nothing.
    if ((state() != NoState && state() != EditingState) ||
        !viewport()->rect().contains(event->position().toPoint()))
        return;
    QAbstractItemView::mousePressEvent(event);
}

void FlatTreeView::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractItemView::mouseReleaseEvent(event);
}

void FlatTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Below the last row a double click does nothing, as in a tree view.
    if (state() != NoState || !viewport()->rect().contains(at) || rowAtY(at.y()) < 0) return;
    QAbstractItemView::mouseDoubleClickEvent(event);
}

void FlatTreeView::mouseMoveEvent(QMouseEvent* event) {
    setHoveredRow(rowAtY(event->position().toPoint().y()));
    QAbstractItemView::mouseMoveEvent(event);
}

void FlatTreeView::leaveEvent(QEvent* event) {
    setHoveredRow(-1);
    QAbstractItemView::leaveEvent(event);
}

void FlatTreeView::keyPressEvent(QKeyEvent* event) {
    QAbstractItemView::keyPressEvent(event);
}

// Only notes the hovered row; the event goes on to the item view in each case.
bool FlatTreeView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        setHoveredRow(rowAtY(static_cast<QHoverEvent*>(event)->position().toPoint().y()));
        break;
    case QEvent::HoverLeave:
        setHoveredRow(-1);
        break;
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

// No event brings a position here, so the pointer is asked for it. A pointer outside the viewport,
// or one that is over another widget, clears the hovered row.
void FlatTreeView::hoverUnderPointer() {
    // Rows that move under a resting pointer (a scroll, rows added or removed) change the row
    // under it.
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    setHoveredRow(viewport()->underMouse() && viewport()->rect().contains(at) ? rowAtY(at.y())
                                                                              : -1);
}

// The one place that changes hoveredRow_, where -1 stands for none. The early return lets callers
// report the same row repeatedly without repaints. The field is set before the repaints and the
// notice, so hoveredRowChanged already finds the new value in it.
void FlatTreeView::setHoveredRow(int row) {
    if (row == hoveredRow_) return;
    const int old = hoveredRow_;
    hoveredRow_ = row;
    updateRow(old);
    updateRow(row);
    hoveredRowChanged(row);
}

} // namespace lintaro
