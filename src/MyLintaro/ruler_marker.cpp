#include "MyLintaro/ruler_marker.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class MarkerAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit MarkerAccessible(RulerMarker* marker)
        : QAccessibleWidget(marker, QAccessible::Slider) {}

    RulerMarker* marker() const { return static_cast<RulerMarker*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(marker()->indent());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        // It takes the focus from its menu item only, outside the tab order.
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = true;
        return st;
    }

    QVariant currentValue() const override { return marker()->indent(); }
    void setCurrentValue(const QVariant&) override {}
    // Further right is a smaller indent.
    QVariant maximumValue() const override {
        return marker()->indentAt ? marker()->indentAt(marker()->lowestLeft()) : 0;
    }
    QVariant minimumValue() const override {
        return marker()->indentAt ? marker()->indentAt(marker()->highestLeft()) : 0;
    }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("RulerMarker")) return nullptr;
    return new MarkerAccessible(static_cast<RulerMarker*>(object));
}

} // namespace

RulerMarker::RulerMarker(QWidget* parent) : QLabel(parent) {
    InstallRulerMarkerAccessibility();
}

int RulerMarker::highestLeft() const {
    return parentWidget() ? parentWidget()->width() - 10 : 10;
}

void RulerMarker::notifyValue() {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(this, indent());
    QAccessible::updateAccessibility(&event);
}

void InstallRulerMarkerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
