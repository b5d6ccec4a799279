#pragma once
// The ruler's right-margin marker: a picture moved with the mouse, or with the keyboard once a
// menu item gave it the focus. A screen reader sees a slider named after the margin whose value is
// where the margin stands, in points from the ruler's left end: it grows as the marker moves right
// (the right indent it stands for shrinks).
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
    // Where the margin stands with the marker's left edge at the given x, in points from where it
    // stands at the lowest left edge; where it stands now.
    int positionAt(int left) const;
    int position() const { return positionAt(x()); }

    // Tells a screen reader that the value changed.
    void notifyValue();
};

// Makes every RulerMarker a slider for a screen reader. Calling it again does nothing.
void InstallRulerMarkerAccessibility();
