/*
 * Presents the ruler's marker to assistive technology as a slider with a value in points. The
 * marker's constructor registers a factory, through which Qt obtains the accessible object when
 * one is asked for. That object keeps no value of its own: it works each one out from the marker's
 * current place, and notifyValue() announces a change.
 */
#include "MyLintaro/ruler_marker.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

class MarkerAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit MarkerAccessible(RulerMarker* marker)
        : QAccessibleWidget(marker, QAccessible::Slider) {}

    RulerMarker* marker() const { return static_cast<RulerMarker*>(widget()); }

    // The base class doesn't offer the value interface, so without this branch a screen reader
    // would find a slider with no value.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            const int points = marker()->position();
            return QCoreApplication::translate("RulerMarker", "%n points", "the marker's value",
                                               points);
        }
        if (t == QAccessible::Description)
            return QCoreApplication::translate("RulerMarker",
                                               "In points from the left end of the ruler");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        // It takes the focus from its menu item only, outside the tab order.
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = true;
        return st;
    }

    QVariant currentValue() const override { return marker()->position(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return marker()->positionAt(marker()->highestLeft()); }
    // Matches positionAt(lowestLeft()), where an indent is subtracted from itself.
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// Qt tries the class names up the inheritance chain; null passes the object on to other factories.
// The name check is what makes the cast valid.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("RulerMarker")) return nullptr;
    return new MarkerAccessible(static_cast<RulerMarker*>(object));
}

} // namespace

RulerMarker::RulerMarker(QWidget* parent) : QLabel(parent) {
    InstallRulerMarkerAccessibility();
}

// Without a parent this equals lowestLeft(), leaving a range of one place.
int RulerMarker::highestLeft() const {
    return parentWidget() ? parentWidget()->width() - 10 : 10;
}

// Subtracting from the indent at the lowest place turns a shrinking indent into a growing value:
// indents of 350 there and 320 here give 30.
int RulerMarker::positionAt(int left) const {
    return indentAt ? indentAt(lowestLeft()) - indentAt(left) : 0;
}

void RulerMarker::notifyValue() {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(this, position());
    QAccessible::updateAccessibility(&event);
}

void InstallRulerMarkerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
