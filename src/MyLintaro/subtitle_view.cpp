#include "MyLintaro/subtitle_view.h"

#include "MyLintaro/subtitle_model.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace lintaro {

namespace {

// How long a release that X did not mark as auto-repeated waits for the press of the same key
// and time that follows it when it is one. The press comes at once; the wait only bounds it.
constexpr int kReleaseHoldMs = 60;

// Underlines the row under the mouse pointer.
class HotTrackDelegate : public QStyledItemDelegate {
public:
    explicit HotTrackDelegate(SubtitleView* view) : QStyledItemDelegate(view), view_(view) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() == view_->hoveredRow()) option->font.setUnderline(true);
    }

private:
    SubtitleView* view_;
};

} // namespace

SubtitleView::SubtitleView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setMouseTracking(true);
    setItemDelegate(new HotTrackDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The selection stays visible while another control has the focus.
    QPalette p = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);

    holdReleases_ = QGuiApplication::platformName() == QLatin1String("xcb");
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(kReleaseHoldMs);
    connect(&releaseTimer_, &QTimer::timeout, this, &SubtitleView::reportHeldRelease);
}

void SubtitleView::setSubtitleModel(SubtitleModel* model) {
    setModel(model);
    header()->resizeSection(0, 60);
    header()->resizeSection(1, 60);
    header()->resizeSection(2, 600);
    connect(model, &QAbstractItemModel::modelReset, this, [this] { setHoveredRow(-1); });
}

int SubtitleView::selectedRow() const {
    if (!selectionModel()) return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SubtitleView::selectRow(int row) {
    if (!model() || row < 0 || row >= model()->rowCount()) return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

void SubtitleView::scrollRowIntoView(int row) {
    if (!model() || row < 0 || row >= model()->rowCount()) return;
    scrollTo(model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

void SubtitleView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
    // Only the rows on screen need repainting. The tree view would otherwise look at every row of
    // a changed range, which after a change to a million rows takes far longer than the change.
    if (model() && topLeft.row() != bottomRight.row()) {
        const QModelIndex firstShown = indexAt(QPoint(0, 0));
        if (!firstShown.isValid()) return; // nothing shown, or a layout is pending anyway
        const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
        const int first = std::max(topLeft.row(), firstShown.row());
        const int last = std::min(bottomRight.row(),
                                  lastShown.isValid() ? lastShown.row() : model()->rowCount() - 1);
        if (first <= last)
            QTreeView::dataChanged(model()->index(first, topLeft.column()),
                                   model()->index(last, bottomRight.column()), roles);
        return;
    }
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

void SubtitleView::mousePressEvent(QMouseEvent* event) {
    reportHeldRelease(); // a key let go before the click is reported before it
    const bool onRow = indexAt(event->position().toPoint()).isValid();
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    if (!onRow && event->button() == Qt::LeftButton && selectionModel()) {
        // A click below the last row leaves no row selected.
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    QTreeView::mousePressEvent(event);
}

void SubtitleView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        emit leftClicked();
    }
}

void SubtitleView::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    setHoveredRow(index.isValid() ? index.row() : -1);
    QTreeView::mouseMoveEvent(event);
}

void SubtitleView::leaveEvent(QEvent* event) {
    setHoveredRow(-1);
    QTreeView::leaveEvent(event);
}

void SubtitleView::keyPressEvent(QKeyEvent* event) {
    // A held key repeats as a release and a press with the same time: the held release was one.
    // Any other press means the key was really let go, and the release is due now.
    if (releaseHeld_) {
        if (event->key() == heldKey_ && event->timestamp() == heldTime_) {
            releaseHeld_ = false;
            releaseTimer_.stop();
        } else {
            reportHeldRelease();
        }
    }
    QTreeView::keyPressEvent(event);
}

void SubtitleView::keyReleaseEvent(QKeyEvent* event) {
    QTreeView::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    // Under X11 the platform marks a release as auto-repeated only when the press that follows
    // it has already arrived when the release is handled, which it often has not.
    if (!holdReleases_) {
        emit keyReleased();
        return;
    }
    reportHeldRelease();
    releaseHeld_ = true;
    heldKey_ = event->key();
    heldTime_ = event->timestamp();
    releaseTimer_.start();
}

void SubtitleView::focusOutEvent(QFocusEvent* event) {
    reportHeldRelease();
    QTreeView::focusOutEvent(event);
}

void SubtitleView::reportHeldRelease() {
    if (!releaseHeld_) return;
    releaseHeld_ = false;
    releaseTimer_.stop();
    emit keyReleased();
}

void SubtitleView::setHoveredRow(int row) {
    if (row == hoveredRow_) return;
    const int old = hoveredRow_;
    hoveredRow_ = row;
    viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    for (int r : {old, row})
        if (r >= 0 && model() && r < model()->rowCount())
            viewport()->update(visualRect(model()->index(r, 0))
                                   .united(visualRect(model()->index(r, 2)))
                                   .adjusted(-2000, 0, 2000, 0));
}

} // namespace lintaro
