#pragma once
// The subtitle editor's text as the line-editing commands read it: its displayed lines, its whole
// text with CR LF between paragraphs, and a layout of its own that breaks any text into the lines
// the editor would show, without going through the editor.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

class QTextDocument;
class QTextEdit;

namespace lintaro {

// The editor's lines as it lays them out now: each wrapped piece of a paragraph is a line, the
// blank at a wrap kept at its end, no line-break characters; an empty last line is not counted.
QStringList EditorLines(const QTextEdit* editor);

// The editor's whole text with CR LF between paragraphs (and for a line separator).
QString EditorTextCrLf(const QTextEdit* editor);

// The editor's text with "\n" between paragraphs and every other character as it stands.
QString EditorRawText(const QTextEdit* editor);

// A text as the editor would hold it after setPlainText: CR LF, CR, LF and the paragraph
// separators become "\n".
QString AsEditorText(QString text);

// Lays out the one paragraph `text` that `layout` holds (its text, font and text option set;
// given here too, as the layout of an editor's block does not hold it) into lines at most
// `width` pixels wide, as the editor breaks its paragraphs: at blanks and where
// the text allows a break, inside a word only when the word is longer than a line, and never
// next to a "|", the stored line break, which would store an empty subtitle line. The lines
// stand one below the other from y 0; returns the paragraph's height. Uses no widget, so it
// can run on any thread with a layout of its own.
qreal LayOutParagraph(QTextLayout& layout, const QString& text, qreal width);

// The width a document's lines are broken at: its page width less the margins.
qreal DocumentLineWidth(const QTextDocument* document);

// What breaks a paragraph into the editor's lines: its font, text option and line width, read
// from the editor. Plain values, so that a breaker can be made on another thread.
struct LayoutSettings {
    QFont font;
    QTextOption option;
    qreal width = 0;
};
LayoutSettings EditorLayoutSettings(const QTextEdit* editor);

// A font that asks for the same as `font` but shares nothing with it (a QFont copy shares its
// private part, font engine cache included); *own tells whether that worked, else it is the
// font itself.
QFont FontOfItsOwn(const QFont& font, bool* own = nullptr);

// Breaks texts into lines exactly as the editor would show them: same font, text option and
// line width, read from the editor when the breaker is made.
class LineBreaker {
public:
    explicit LineBreaker(const QTextEdit* editor);
    // The same with the editor's font, text option and line width given: needs no widget.
    LineBreaker(const QFont& font, const QTextOption& option, qreal width);
    // A breaker of its own, for the thread that makes it: its font shares nothing with the
    // settings' one (a QFont copy shares its private part, font engine cache included), unless
    // no such font can be had (see FontOfItsOwn).
    explicit LineBreaker(const LayoutSettings& settings);
    // The lines the editor would show after setPlainText(text), counted as EditorLines counts.
    void lines(const QString& text, QStringList& out);
    qreal lineWidth() const { return width_; }

private:
    // The settings' font itself, or one of its own.
    LineBreaker(const LayoutSettings& settings, bool fontOfItsOwn);

    QTextLayout layout_;
    qreal width_ = 0;
};

} // namespace lintaro
