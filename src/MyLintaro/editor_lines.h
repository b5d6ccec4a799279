#pragma once
// The subtitle editor's text as the line-editing commands read it: its displayed lines, its whole
// text with CR LF between paragraphs, and a layout of its own that breaks any text into the lines
// the editor would show, without going through the editor.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

class QTextEdit;

namespace lintaro {

// The editor's lines as it lays them out now: each wrapped piece of a paragraph is a line, the
// blank at a wrap kept at its end, no line-break characters; an empty last line is not counted.
QStringList EditorLines(const QTextEdit* editor);

// The editor's whole text with CR LF between paragraphs (and for a line separator).
QString EditorTextCrLf(const QTextEdit* editor);

// The editor's text with "\n" between paragraphs and every other character as it stands.
QString EditorRawText(const QTextEdit* editor);

// A text as the editor would hold it after setPlainText: CR LF, CR and LF become "\n".
QString AsEditorText(QString text);

// What breaks a paragraph into the editor's lines: its font, text options and line width, read
// from the editor's own layout. Plain values, so that a breaker can be made on another thread.
struct LayoutSettings {
    QFont font;
    QTextOption option;
    qreal width = 0;
};
LayoutSettings EditorLayoutSettings(const QTextEdit* editor);

// Breaks texts into lines exactly as the editor would show them: same font, text options and
// line width, read from the editor's own layout when the breaker is made.
class LineBreaker {
public:
    explicit LineBreaker(const QTextEdit* editor);
    // A breaker of its own, for the thread that makes it: its font shares nothing with the
    // settings' one, whose cached font engines belong to the thread that made them.
    explicit LineBreaker(const LayoutSettings& settings);
    // The lines the editor would show after setPlainText(text), counted as EditorLines counts.
    void lines(const QString& text, QStringList& out);
    qreal lineWidth() const { return width_; }

private:
    QTextLayout layout_;
    qreal width_ = 0;
};

} // namespace lintaro
