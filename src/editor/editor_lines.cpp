#include "editor/editor_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace lintaro {

namespace {

// Appends the lines of a laid-out paragraph; a line separator ending a line is not its text.
void AppendLines(const QTextLayout& layout, const QString& paragraph, QStringList& out) {
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        if (text.endsWith(QChar::LineSeparator)) text.chop(1);
        out << text;
    }
}

void DropEmptyLastLine(QStringList& lines, qsizetype from) {
    if (lines.size() > from && lines.back().isEmpty()) lines.removeLast();
}

// The characters at which the editor starts a new paragraph when a text is put into it.
bool EndsParagraph(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);
}

// A blank a line may break after, as the layout sees it (a no-break space is none).
bool IsBlank(QChar c) {
    return c.isSpace() && c != QChar::LineSeparator && c.decompositionTag() != QChar::NoBreak;
}

// Whether a line may end before position `pos` of `text` (0 < pos < size): not next to a "|",
// blanks at the break aside. Either way the stored text would get an empty (or blank) subtitle
// line between two "|": "a|" + "b" gives "a||b", "a " + "|b" gives "a ||b".
bool BreakAllowed(const QString& text, int pos) {
    int before = pos;
    while (before > 0 && IsBlank(text[before - 1]))
        --before;
    if (before > 0 && text[before - 1] == u'|') return false;
    int after = pos;
    while (after < text.size() && IsBlank(text[after]))
        ++after;
    return after >= text.size() || text[after] != u'|';
}

int LineEnd(const QTextLine& line) {
    return line.textStart() + line.textLength();
}

// Lays `line` out again in another wrap mode.
void LayOutLineAs(QTextLayout& layout, QTextLine& line, QTextOption::WrapMode mode, qreal width) {
    QTextOption option = layout.textOption();
    const QTextOption::WrapMode was = option.wrapMode();
    option.setWrapMode(mode);
    layout.setTextOption(option);
    line.setLineWidth(width);
    option.setWrapMode(was);
    layout.setTextOption(option);
}

// Breaks lines as the layout does, then moves a break that falls next to a "|".
class ParagraphBreaker {
public:
    ParagraphBreaker(QTextLayout& layout, const QString& text, qreal width)
        : layout_(layout), text_(text), width_(width) {}

    void fixLine(QTextLine& line) {
        const int n = int(text_.size());
        const int end = LineEnd(line);
        if (end >= n || end <= line.textStart() || text_[end - 1] == QChar::LineSeparator ||
            BreakAllowed(text_, end))
            return;
        int target = earlierWordBreak(line.textStart(), end);
        if (target == 0) target = breakInsideWord(line);
        if (target != LineEnd(line)) endLineAt(line, target);
    }

private:
    // The last place before `end` where the line could end at a blank or where the text allows
    // a break (after some text of the line's own), and that is not next to a "|"; 0 if none.
    int earlierWordBreak(int start, int end) {
        int first = start;
        while (first < end && IsBlank(text_[first]))
            ++first;
        if (!lineBreaks_) lineBreaks_.emplace(QTextBoundaryFinder::Line, text_);
        for (int p = end - 1; p > first; --p) {
            if (IsBlank(text_[p]) || text_[p] == QChar::LineSeparator || !BreakAllowed(text_, p))
                continue;
            if (IsBlank(text_[p - 1])) return p;
            lineBreaks_->setPosition(p);
            if (lineBreaks_->isAtBoundary()) return p;
        }
        return 0;
    }

    // The line's first word is longer than the line: it breaks where it still fits and not
    // next to a "|", or, where nothing fits, runs on to the first place that is allowed.
    int breakInsideWord(QTextLine& line) {
        const int start = line.textStart(), n = int(text_.size());
        LayOutLineAs(layout_, line, QTextOption::WrapAnywhere, width_);
        const int end = LineEnd(line);
        if (end >= n || text_[end - 1] == QChar::LineSeparator || BreakAllowed(text_, end))
            return end;
        for (int p = end - 1; p > start; --p)
            if (layout_.isValidCursorPosition(p) && BreakAllowed(text_, p)) return p;
        for (int p = end + 1; p < n; ++p)
            if (text_[p - 1] == QChar::LineSeparator ||
                (layout_.isValidCursorPosition(p) && BreakAllowed(text_, p)))
                return p;
        return n;
    }

    // Lays the line out again so that it ends right at `target`: at a width that takes the text
    // up to there (blanks at its end aside) and not the next character after it.
    void endLineAt(QTextLine& line, int target) {
        const int start = line.textStart(), n = int(text_.size());
        int content = target;
        while (content > start && IsBlank(text_[content - 1]))
            --content;
        int next = target;
        while (next < n && !layout_.isValidCursorPosition(++next)) {
        }
        // A break moved back lies within the line as laid out. To move it on, the line is laid
        // out wider and wider, up to where it must end anyway: never the whole rest of a long
        // paragraph for each line.
        auto stopped = [&] {
            const int end = LineEnd(line);
            return end >= n || text_[end - 1] == QChar::LineSeparator;
        };
        for (qreal wider = 2 * std::max<qreal>(width_, 100); LineEnd(line) < next && !stopped();
             wider *= 2) {
            if (wider > 1e7) return; // beyond what a layout measures
            LayOutLineAs(layout_, line, QTextOption::WrapAnywhere, wider);
        }
        if (LineEnd(line) <= target) return; // ends there by itself
        const qreal x0 = line.cursorToX(start), xContent = line.cursorToX(content);
        const qreal xNext = line.cursorToX(next);
        const qreal width = xContent - x0 + std::max<qreal>(0, (xNext - xContent) / 2);
        LayOutLineAs(layout_, line, QTextOption::WrapAnywhere, width);
    }

    QTextLayout& layout_;
    const QString& text_;
    const qreal width_;
    std::optional<QTextBoundaryFinder> lineBreaks_;
};

// Lays a block out now, if the editor has not done so yet.
const QTextLayout* LaidOut(const QTextEdit* editor, const QTextBlock& block) {
    editor->document()->documentLayout()->blockBoundingRect(block);
    return block.layout();
}

} // namespace

QStringList EditorLines(const QTextEdit* editor) {
    QStringList lines;
    const QTextDocument* doc = editor->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        AppendLines(*LaidOut(editor, block), block.text(), lines);
    DropEmptyLastLine(lines, 0);
    return lines;
}

QString EditorTextCrLf(const QTextEdit* editor) {
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

QString EditorRawText(const QTextEdit* editor) {
    return editor->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString AsEditorText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : text)
        if (EndsParagraph(c)) c = u'\n';
    return text;
}

qreal LayOutParagraph(QTextLayout& layout, const QString& text, qreal width) {
    const QTextOption::WrapMode mode = layout.textOption().wrapMode();
    const bool wraps = mode != QTextOption::NoWrap && mode != QTextOption::ManualWrap;
    ParagraphBreaker breaker(layout, text, width);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        if (wraps) breaker.fixLine(line);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

qreal DocumentLineWidth(const QTextDocument* document) {
    return std::max<qreal>(0, document->pageSize().width() - 2 * document->documentMargin());
}

LayoutSettings EditorLayoutSettings(const QTextEdit* editor) {
    const QTextDocument* doc = editor->document();
    return {doc->defaultFont(), doc->defaultTextOption(), DocumentLineWidth(doc)};
}

LineBreaker::LineBreaker(const QTextEdit* editor)
    : LineBreaker(EditorLayoutSettings(editor), false) {}

QFont FontOfItsOwn(const QFont& font, bool* own) {
    // Changing a property detaches a copy from the private part it shares; setting it back
    // leaves a font that asks for the same.
    QFont copy(font);
    const QFont::StyleStrategy strategy = copy.styleStrategy();
    copy.setStyleStrategy(QFont::StyleStrategy(strategy ^ QFont::NoAntialias));
    copy.setStyleStrategy(strategy);
    copy.setResolveMask(font.resolveMask());
    const bool same = copy == font && !copy.isCopyOf(font);
    if (own) *own = same;
    return same ? copy : font;
}

LineBreaker::LineBreaker(const LayoutSettings& settings) : LineBreaker(settings, true) {}

LineBreaker::LineBreaker(const LayoutSettings& settings, bool fontOfItsOwn)
    : LineBreaker(fontOfItsOwn ? FontOfItsOwn(settings.font) : settings.font, settings.option,
                  settings.width) {}

LineBreaker::LineBreaker(const QFont& font, const QTextOption& option, qreal width)
    : width_(width) {
    layout_.setFont(font);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(false);
}

void LineBreaker::lines(const QString& text, QStringList& out) {
    const qsizetype first = out.size();
    // The editor makes a paragraph of each piece between CR LF, CR, LF or a paragraph separator.
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const QChar c = i < n ? text[i] : QChar(QChar::ParagraphSeparator);
        if (!EndsParagraph(c)) continue;
        const QString paragraph = text.mid(start, i - start);
        layout_.setText(paragraph);
        LayOutParagraph(layout_, paragraph, width_);
        AppendLines(layout_, paragraph, out);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    DropEmptyLastLine(out, first);
}

} // namespace lintaro
