#include "MyLintaro/editor_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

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
    text.replace(u'\r', u'\n');
    return text;
}

LayoutSettings EditorLayoutSettings(const QTextEdit* editor) {
    const QTextDocument* doc = editor->document();
    const QTextLayout* model = LaidOut(editor, doc->firstBlock());
    LayoutSettings settings;
    settings.font = doc->defaultFont();
    settings.option = model->textOption();
    if (model->lineCount() > 0) settings.width = model->lineAt(0).width();
    return settings;
}

LineBreaker::LineBreaker(const QTextEdit* editor) {
    const LayoutSettings settings = EditorLayoutSettings(editor);
    layout_.setFont(settings.font);
    layout_.setTextOption(settings.option);
    layout_.setCacheEnabled(false);
    width_ = settings.width;
}

LineBreaker::LineBreaker(const LayoutSettings& settings) {
    // A copy of a QFont shares its private part, font engine cache included, with the original;
    // a font read back from its description has a private part of its own.
    QFont font;
    font.fromString(settings.font.toString());
    font.setResolveMask(settings.font.resolveMask());
    layout_.setFont(font == settings.font ? font : settings.font);
    layout_.setTextOption(settings.option);
    layout_.setCacheEnabled(false);
    width_ = settings.width;
}

void LineBreaker::lines(const QString& text, QStringList& out) {
    const qsizetype first = out.size();
    // The editor makes a paragraph of each piece between CR LF, CR, LF or a paragraph separator.
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const QChar c = i < n ? text[i] : QChar(QChar::ParagraphSeparator);
        if (c != u'\r' && c != u'\n' && c != QChar::ParagraphSeparator) continue;
        const QString paragraph = text.mid(start, i - start);
        layout_.setText(paragraph);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine())
            line.setLineWidth(width_);
        layout_.endLayout();
        AppendLines(layout_, paragraph, out);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    DropEmptyLastLine(out, first);
}

} // namespace lintaro
