/*
 * Steps the number in a line edit from a pair of arrow buttons. Clicks on the arrows and the Up
 * and Down keys, caught by an event filter on the field, all end in stepBy, which reads the field,
 * writes the new number back and emits the signal. The arrows take their accessible names from the
 * field.
 */
#include "MyLintaro/up_down.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace lintaro {

UpDown::UpDown(QLineEdit* associate, int min, int max, int increment, QWidget* parent)
    : QWidget(parent), associate_(associate), min_(min), max_(max), increment_(increment),
      position_(min) {
    // Neither the spinner nor its arrows take the focus, so a click leaves it in the field.
    setFocusPolicy(Qt::NoFocus);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setObjectName("up");
    down_->setObjectName("down");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 7));
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    associate_->installEventFilter(this);
    nameArrows();
}

void UpDown::nameArrows() {
    // The field is named by its caption (a label's buddy) once the window is put together.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(associate_);
    const QString name = field ? field->text(QAccessible::Name) : associate_->accessibleName();
    up_->setAccessibleName(name.isEmpty() ? tr("Increase") : tr("Increase %1").arg(name));
    down_->setAccessibleName(name.isEmpty() ? tr("Decrease") : tr("Decrease %1").arg(name));
}

void UpDown::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    nameArrows();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys on the keypad count too; with Shift, Ctrl or Alt the key goes on to the
        // field.
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            if (isEnabled()) stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            // Swallowed even while the spinner is disabled, so the field never sees a plain Up or
            // Down.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    // The lower arrow takes the odd pixel: a height of 17 splits into 8 and 9.
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void UpDown::stepBy(int steps) {
    // Start from the number in the field when it is one, else from the last position.
    bool ok = false;
    const int typed = associate_->text().trimmed().toInt(&ok);
    // A typed number is brought into range before the step: with 0 to 100 by 5, 500 steps down to
    // 95. The sum is made in long long so that it cannot overflow before it is clamped.
    const long long from = ok ? std::clamp(typed, min_, max_) : position_;
    position_ = int(std::clamp<long long>(from + (long long)steps * increment_, min_, max_));
    associate_->setText(QString::number(position_));
    emit stepped(associate_->text());
}

} // namespace lintaro
