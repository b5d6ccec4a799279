#pragma once
// The spell-check underline under each misspelt word of the subtitle editor.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextEdit;

namespace lintaro {

class SpellChecker;

class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Underlines the editor's text as it changes. The editor must be empty.
    SpellingHighlighter(const SpellChecker& checker, QTextEdit* editor);

    // Underlines the whole text again (the language or the ignored words changed). The editor
    // sees no edit: its text-changed signal stays silent and nothing enters its undo history.
    void refresh();

protected:
    void highlightBlock(const QString& text) override;

private:
    const SpellChecker& checker_;
    QTextEdit* editor_;
    QTextCharFormat misspelt_;
};

} // namespace lintaro
