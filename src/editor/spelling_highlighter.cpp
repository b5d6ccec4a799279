#include "editor/spelling_highlighter.h"

#include "platform/spell_checker.h"

#include <QSignalBlocker>
#include <QTextEdit>

namespace lintaro {

SpellingHighlighter::SpellingHighlighter(const SpellChecker& checker, QTextEdit* editor)
    : QSyntaxHighlighter(editor->document()), checker_(checker), editor_(editor) {
    misspelt_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt_.setUnderlineColor(Qt::red);
}

void SpellingHighlighter::refresh() {
    // Formatting the blocks again runs through an edit block of the document, which the editor
    // reports as a change of its text; it is none.
    const QSignalBlocker quiet(editor_);
    rehighlight();
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    for (const WordSpan& word : checker_.misspellings(text))
        setFormat(int(word.start), int(word.length), misspelt_);
}

} // namespace lintaro
