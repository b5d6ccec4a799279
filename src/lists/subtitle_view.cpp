#include "lists/subtitle_view.h"

#include "lists/flat_tree_accessible.h"
#include "lists/subtitle_model.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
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

SubtitleView::SubtitleView(QWidget* parent) : FlatTreeView(parent) {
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

void SubtitleView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The tree view would also bring the cell's column into view: a click on a row's text
    // would push Start and End out of the list.
    scrollToRow(index, hint);
}

void SubtitleView::reset() {
    FlatTreeView::reset();
    verticalScrollBar()->setValue(0);
}

void SubtitleView::keyboardSearch(const QString& search) {
    // As the item view does it, step by step; only the look for a matching row differs.
    const auto* rows = qobject_cast<const SubtitleModel*>(model());
    if (!rows) {
        FlatTreeView::keyboardSearch(search);
        return;
    }
    const int count = rows->rowCount();
    if (count == 0) return;
    const QModelIndex current = currentIndex();
    const QModelIndex start = current.isValid() ? current : rows->index(0, 0);
    bool skipRow = false;
    const bool timed = typedAheadTime_.isValid();
    const qint64 elapsed = timed ? typedAheadTime_.restart() : 0;
    if (!timed) typedAheadTime_.start();
    if (search.isEmpty() || !timed || elapsed > QApplication::keyboardInputInterval()) {
        typedAhead_ = search; // a new search starts below the current row
        skipRow = current.isValid();
    } else {
        typedAhead_ += search;
    }
    // The same letter again and again steps through the rows that begin with it.
    if (typedAhead_.size() > 1 && typedAhead_.count(typedAhead_.back()) == typedAhead_.size())
        skipRow = true;
    int from = start.row();
    if (skipRow) from = from < count - 1 ? from + 1 : 0;
    const auto found = rows->findStartingWith(start.column(), typedAhead_, std::size_t(from));
    if (found) setCurrentIndex(rows->index(int(*found), start.column()));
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
    FlatTreeView::mousePressEvent(event);
}

void SubtitleView::mouseReleaseEvent(QMouseEvent* event) {
    FlatTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        emit leftClicked();
    }
}

void SubtitleView::keyPressEvent(QKeyEvent* event) {
    pressedSinceFocus_ = true;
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
    // With no row selected the first Down selects the first row, not the one after the current.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Down && mods == Qt::NoModifier && selectedRow() < 0 && model() &&
        model()->rowCount() > 0) {
        const QModelIndex current = currentIndex();
        const QModelIndex first = model()->index(0, current.isValid() ? current.column() : 0);
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        scrollRowIntoView(0);
        // The cell was current already when only its selection changed: a screen reader is told
        // of it all the same.
        if (current == first) NotifyFlatTreeCurrentChanged(this, first);
        event->accept();
        return;
    }
    FlatTreeView::keyPressEvent(event);
}

void SubtitleView::keyReleaseEvent(QKeyEvent* event) {
    FlatTreeView::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    // The key was pressed in another control and moved the focus here (Tab into the list): the
    // row in the edit fields, and any typing there, stays.
    if (!pressedSinceFocus_ && selectedRow() == selectedAtFocus_) return;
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

void SubtitleView::focusInEvent(QFocusEvent* event) {
    pressedSinceFocus_ = false;
    selectedAtFocus_ = selectedRow();
    FlatTreeView::focusInEvent(event);
}

void SubtitleView::focusOutEvent(QFocusEvent* event) {
    reportHeldRelease();
    FlatTreeView::focusOutEvent(event);
}

void SubtitleView::reportHeldRelease() {
    if (!releaseHeld_) return;
    releaseHeld_ = false;
    releaseTimer_.stop();
    emit keyReleased();
}

void SubtitleView::hoveredRowChanged(int row) {
    viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace lintaro
