#pragma once
// A tree view of one level whose rows all have the height of the first: it finds, paints and
// scrolls to a row by arithmetic and keeps nothing per row. The tree view's own layout keeps an
// item of about 40 bytes for every row, which at ten million rows costs more than the rows' text.
//
// It is still a QTreeView: the header, the selection, the keys and the mouse work as in one, for a
// model without children (rootIsDecorated and itemsExpandable are off). What the tree view would
// do through its per-row items is done here; QTreeView's own row layout never runs.
#include <QTreeView>

#include <utility>

namespace lintaro {

class FlatTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit FlatTreeView(QWidget* parent = nullptr);

    // The height of every row in pixels (0 while there is no row).
    int rowHeightPixels() const { return rowHeight_; }
    // The row under the mouse pointer, or -1.
    int hoveredRow() const { return hoveredRow_; }

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;
    void selectAll() override;
    void keyboardSearch(const QString& search) override;
    int sizeHintForColumn(int column) const override;

protected:
    // Called when the row under the pointer changes (-1: none).
    virtual void hoveredRowChanged(int row);

    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int verticalOffset() const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QSize viewportSizeHint() const override;
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void verticalScrollbarValueChanged(int value) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    // The vertical part of scrollTo: brings the index's row into view as the hint says, leaving
    // the sideways scrolling alone. False where there is nothing to scroll to.
    bool scrollToRow(const QModelIndex& index, ScrollHint hint);

    int rowCountShown() const;
    // The row at a viewport y, or -1 past the last row.
    int rowAtY(int y) const;
    // The top of a row in viewport coordinates.
    int rowTop(int row) const;
    // How many rows fit wholly into the viewport (at least 1).
    int rowsPerPage() const;
    // The first and the last row that are at least partly on screen ({0, -1}: none).
    std::pair<int, int> rowsShown() const;
    // Repaints one row across the whole viewport.
    void updateRow(int row);

private:
    void layOutNow() const;
    void measureRowHeight();
    void setScrollBarRanges();
    void setHoveredRow(int row);
    void hoverUnderPointer();

    int rowHeight_ = 0;
    int hoveredRow_ = -1;
    bool inGeometryUpdate_ = false;
};

} // namespace lintaro
