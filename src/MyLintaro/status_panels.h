#pragma once
// The status bar's row of panels, side by side without gaps and as wide as the bar. Each panel
// has its planned width; a panel whose text would be cut (a row number of many digits) widens as
// far as it needs, taking the room from the first panel, whose text is then shortened with an
// ellipsis; the last panel takes what is left up to the bar's right edge.
#include <QLabel>
#include <QWidget>

#include <vector>

namespace lintaro {

class StatusPanels : public QWidget {
public:
    // Panels named statusPanel0, statusPanel1... with the given planned widths; the first is the
    // one that gives up room.
    StatusPanels(QWidget* parent, const std::vector<int>& widths);

    QLabel* panel(int i) const { return panels_[std::size_t(i)]; }
    // Sets a panel's text and fits the panels around it.
    void setText(int i, const QString& text);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    std::vector<QLabel*> panels_;
    std::vector<int> widths_;
};

} // namespace lintaro
