#pragma once
// A list view of subtitle rows: three columns, whole-row single selection, the row under the
// pointer underlined with a hand pointer. Bringing a row into view (a click, a key, a command)
// scrolls only vertically: sideways scrolling is the user's. A list replaced as a whole starts at
// its first row. It reports a left click (anywhere in the list) and the
// release of a key; other selection changes report nothing. A key held down reports one release,
// when it is let go: the releases of its auto-repeat are not reported. Nor is the release of a key
// pressed elsewhere that only moved the focus into the list, as long as the selection is unchanged.
#include "lists/flat_tree_view.h"

#include <QElapsedTimer>
#include <QTimer>

namespace lintaro {

class SubtitleModel;

class SubtitleView : public FlatTreeView {
    Q_OBJECT
public:
    explicit SubtitleView(QWidget* parent = nullptr);

    void setSubtitleModel(SubtitleModel* model);
    // The selected row, or -1.
    int selectedRow() const;
    // Selects the row (dropping any other selection) without reporting a click.
    void selectRow(int row);
    // Scrolls so that the row is entirely visible.
    void scrollRowIntoView(int row);
    // Vertically only, whatever the index's column.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void reset() override;
    // Type-ahead as the item view does it (same matches, wrap and timing), reading the rows'
    // bytes in the model's store instead of their display texts.
    void keyboardSearch(const QString& search) override;

    // Reports a key release that is being held back, at once: a command about to read the
    // selected row must see the row the user has moved to.
    void reportHeldRelease();

signals:
    void leftClicked();
    void keyReleased();

protected:
    void hoveredRowChanged(int row) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // X11 marks many auto-repeated releases as real ones (see keyReleaseEvent); there a release
    // is held back until it is clear that no press of the same key and time follows it.
    bool holdReleases_ = false;
    bool releaseHeld_ = false;
    int heldKey_ = 0;
    quint64 heldTime_ = 0;
    QTimer releaseTimer_;
    bool leftPressed_ = false;
    // Type-ahead: the letters typed so far and when the last one came.
    QString typedAhead_;
    QElapsedTimer typedAheadTime_;
    // Whether a key was pressed here since the list took the focus, and the row selected then: the
    // release of a key that only brought the focus here (Tab, Shift+Tab) is not reported.
    bool pressedSinceFocus_ = false;
    int selectedAtFocus_ = -1;
};

} // namespace lintaro
