#pragma once
// The ruler's right-margin marker: a picture moved with the mouse, or with the keyboard once a
// menu item gave it the focus. A screen reader sees a slider named after the margin whose value is
// the right indent in points that the marker stands for.
#include <QLabel>

#include <functional>

class RulerMarker : public QLabel {
    Q_OBJECT
public:
    explicit RulerMarker(QWidget* parent);

    // The indent in points the marker stands for with its left edge at the given x.
    std::function<int(int left)> indentAt;
    // The lowest and the highest left edge the marker may take.
    int lowestLeft() const { return 10; }
    int highestLeft() const;
    int indent() const { return indentAt ? indentAt(x()) : 0; }

    // Tells a screen reader that the value changed.
    void notifyValue();
};

// Makes every RulerMarker a slider for a screen reader. Calling it again does nothing.
void InstallRulerMarkerAccessibility();
