#include "MyLintaro/status_panels.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace lintaro {

namespace {

// A sunken panel of one line. Its whole text stays its text(); where the panel is too narrow the
// text is drawn shortened with an ellipsis.
class StatusPanel : public QLabel {
public:
    explicit StatusPanel(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (sizeHint().width() <= width()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        // Where the label itself puts its text: inside the frame and the margin, after the
        // indent a framed label takes.
        QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int shift = indent() >= 0 ? indent()
                          : frameWidth() > 0
                              ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin()
                              : 0;
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft) area.setLeft(area.left() + shift);
        if (align & Qt::AlignRight) area.setRight(area.right() - shift);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, int(align), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

} // namespace

StatusPanels::StatusPanels(QWidget* parent, const std::vector<int>& widths)
    : QWidget(parent), widths_(widths) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* panel = new StatusPanel(this);
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        panels_.push_back(panel);
    }
    fit();
}

void StatusPanels::setText(int i, const QString& text) {
    panels_[std::size_t(i)]->setText(text);
    if (i > 0) fit();
}

QSize StatusPanels::sizeHint() const {
    int width = 0, height = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        width += widths_[i];
        height = std::max(height, panels_[i]->sizeHint().height());
    }
    return {width, height};
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void StatusPanels::fit() {
    const std::size_t n = panels_.size();
    if (n == 0) return;
    // Every panel after the first as wide as planned or as its text needs.
    std::vector<int> w(n);
    int others = 0;
    for (std::size_t i = 1; i < n; ++i) {
        w[i] = std::max(widths_[i], panels_[i]->sizeHint().width());
        others += w[i];
    }
    // The first gives up what they need beyond the bar; the last takes what is left. Before the
    // bar has laid the row out, it is as wide as the planned widths.
    const int room = std::max(width(), sizeHint().width());
    w[0] = std::clamp(room - others, 0, widths_[0]);
    if (n > 1) w[n - 1] = std::max(w[n - 1], room - w[0] - (others - w[n - 1]));
    int x = 0;
    for (std::size_t i = 0; i < n; ++i) {
        panels_[i]->setGeometry(x, 0, w[i], height());
        x += w[i];
    }
}

} // namespace lintaro
