#pragma once
// What a screen reader is told beyond what each control says of itself: results spoken as they
// are written, and layout panels that read as panels.
#include <QComboBox>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace lintaro {

// Speaks short texts through a screen reader without taking the focus. It is a hidden
// notification of its window (place it in the status bar): a screen reader speaks a notification
// that shows, as written. The texts given while one command runs are joined and spoken once, when
// control returns to the event loop, so that a later text does not cut an earlier one short.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Adds a text to what is spoken next; an empty text adds nothing.
    void announce(const QString& text);
    // Speaks what was added since the last time, now.
    void flush();
    // The text spoken last (the notification's name).
    QString spoken() const { return spoken_; }

signals:
    // After a text was handed to the screen reader.
    void announced(const QString& text);

private:
    QStringList pending_;
    QString spoken_;
    QTimer flushTimer_;
};

// A combo box that a screen reader names by its accessible name (the caption beside it), where Qt
// on Linux names a combo box by the text it shows. Everything else is Qt's combo box.
class NamedComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// Makes the announcers notifications, the named combo boxes named, and plain frames (the panels
// that only hold and arrange controls) panels for a screen reader instead of windows of their own;
// frames drawn as lines are separators. Calling it again does nothing.
void InstallAccessibility();

} // namespace lintaro
