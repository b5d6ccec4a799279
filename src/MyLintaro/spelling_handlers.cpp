// Spelling: the language chosen in View > Spelling, the underlines in the subtitle editor and the
// suggestions of its context menu, and Edit > Find Next Misspelling, which walks the destination
// rows the way Find Next does.
#include "MyLintaro/form1.h"
#include "editor/spelling_highlighter.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/row_progress.h"
#include "platform/spell_checker.h"

#include <QActionGroup>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace lintaro;

namespace {

constexpr int kMaxSuggestions = 6;

// The first misspelt word of the editor's text, selected; false when there is none.
bool SelectFirstMisspelling(QTextEdit* editor, const SpellChecker& checker) {
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
        const auto word = checker.firstMisspelling(block.text());
        if (!word) continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(word->start));
        cursor.setPosition(block.position() + int(word->start + word->length),
                           QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        return true;
    }
    return false;
}

} // namespace

void TForm1::createSpelling() {
    spelling = std::make_shared<SpellChecker>();

    Spelling1 = View1->addMenu(tr("Spelling"));
    Spelling1->setObjectName("Spelling1");
    Spelling1->menuAction()->setObjectName("Spelling1Action");
    spellingGroup = new QActionGroup(this);
    spellingGroup->setExclusive(true);
    auto choice = [this](const QString& caption, const QString& name, const QString& code) {
        QAction* a = Spelling1->addAction(caption);
        a->setObjectName(name);
        a->setParent(this);
        a->setCheckable(true);
        a->setData(code);
        spellingGroup->addAction(a);
        return a;
    };
    SpellingNone = choice(tr("None"), "SpellingNone", QString());
    Spelling1->addSeparator()->setObjectName("N8");
    for (const DictionaryFile& d : spelling->installed())
        choice(DictionaryCaption(d.code), "Spelling_" + d.code, d.code);
    if (spelling->installed().empty()) {
        QAction* none = Spelling1->addAction(tr("No dictionaries are installed"));
        none->setObjectName("SpellingNoDictionaries");
        none->setParent(this);
        none->setEnabled(false);
    }

    // The language of the system when it has a dictionary; start-up reports nothing, so a
    // dictionary that does not load leaves None.
    QAction* start = SpellingNone;
    const QString code = DictionaryForLocale(spelling->installed(), QLocale());
    if (!code.isEmpty()) {
        try {
            spelling->setLanguage(code);
            start = findChild<QAction*>("Spelling_" + code);
        } catch (const std::exception&) {
            spelling->setLanguage({});
        }
    }
    start->setChecked(true);

    Edit1->addSeparator()->setObjectName("N9");
    FindMisspelling1 = Edit1->addAction(tr("Find &Next Misspelling"));
    FindMisspelling1->setObjectName("FindMisspelling1");
    FindMisspelling1->setParent(this);
    FindMisspelling1->setShortcut(QKeySequence(Qt::Key_F7));
    // Like the Edit menu's other keys, F7 also works from the help window; a modal window (about,
    // print) blocks it.
    FindMisspelling1->setShortcutContext(Qt::ApplicationShortcut);

    // The editor is still empty: the underlines start with its first text.
    spellingHighlighter = new SpellingHighlighter(*spelling, Besedilo);
    Besedilo->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(spellingGroup, &QActionGroup::triggered, this,
            [this](QAction* a) { guarded([this, a] { SpellingClick(a); }); });
    connect(FindMisspelling1, &QAction::triggered, this,
            [this] { runFromControl(&TForm1::FindMisspelling1Click); });
    connect(Besedilo, &QTextEdit::customContextMenuRequested, this,
            [this](const QPoint& pos) { guarded([this, pos] { BesediloContextMenu(pos); }); });
    for (auto signal : {&SubtitleModel::rowsInserted, &SubtitleModel::rowsRemoved})
        connect(OutModel, signal, this, &TForm1::updateFindMisspelling);
    connect(OutModel, &SubtitleModel::modelReset, this, &TForm1::updateFindMisspelling);
    updateFindMisspelling();
}

void TForm1::updateFindMisspelling() {
    FindMisspelling1->setEnabled(!spelling->language().isEmpty() && OutModel->count() > 0);
}

void TForm1::SpellingClick(QAction* choice) {
    const QString code = choice->data().toString();
    if (code == spelling->language()) return;
    try {
        spelling->setLanguage(code);
    } catch (...) {
        // The check mark goes back to the language still in use.
        const QString current = spelling->language();
        for (QAction* a : spellingGroup->actions())
            if (a->data().toString() == current) a->setChecked(true);
        throw;
    }
    spellingHighlighter->refresh();
    updateFindMisspelling();
}

void TForm1::BesediloContextMenu(const QPoint& pos) {
    QMenu* menu = Besedilo->createStandardContextMenu();
    menu->setObjectName("BesediloContextMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);

    // The misspelt word under the mouse, if any: its place in the document and its text.
    const QTextCursor at = Besedilo->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const int inBlock = at.position() - block.position();
    const QString text = block.text();
    for (const WordSpan& w : spelling->misspellings(text)) {
        if (inBlock < w.start || inBlock > w.start + w.length) continue;
        const int start = block.position() + int(w.start);
        const QString word = text.mid(w.start, w.length);
        QAction* first = menu->actions().value(0);
        for (const QString& suggestion : spelling->suggestions(word, kMaxSuggestions)) {
            auto* a = new QAction(suggestion, menu);
            a->setObjectName("SpellingSuggestion");
            menu->insertAction(first, a);
            connect(a, &QAction::triggered, this, [this, start, word, suggestion] {
                guarded([&] {
                    // The word is replaced only where it still stands.
                    QTextCursor c(Besedilo->document());
                    c.setPosition(start);
                    c.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
                    if (c.selectedText() != word) return;
                    // One edit, undone as one; the editor reports it like any typing.
                    c.beginEditBlock();
                    c.insertText(suggestion);
                    c.endEditBlock();
                    Besedilo->setTextCursor(c);
                });
            });
        }
        auto* ignore = new QAction(tr("Ignore All"), menu);
        ignore->setObjectName("SpellingIgnoreAll");
        menu->insertAction(first, ignore);
        connect(ignore, &QAction::triggered, this, [this, word] {
            spelling->ignoreAll(word);
            spellingHighlighter->refresh();
        });
        menu->insertSeparator(first)->setObjectName("SpellingSeparator");
        break;
    }
    menu->popup(Besedilo->viewport()->mapToGlobal(pos));
}

void TForm1::FindMisspelling1Click() {
    updateFindMisspelling();
    if (!FindMisspelling1->isEnabled()) return;
    const std::size_t count = OutModel->count();
    const int selected = OutPrint->selectedRow();
    const std::size_t from = selected < 0 ? 0 : std::size_t(selected) + 1;
    std::optional<std::size_t> found;
    QString word;
    {
        const BusyCursor busy;
        RowProgress progress(this, tr("Looking for misspellings..."), count - std::min(from, count),
                             "SpellingProgress");
        QString text;
        for (std::size_t i = from; i < count; ++i) {
            progress.at(i - from);
            text = BytesToQString(std::string_view(OutModel->at(i).text));
            if (const auto w = spelling->firstMisspelling(text)) {
                found = i;
                word = text.mid(w->start, w->length);
                break;
            }
        }
        if (found) {
            showFoundRow(*found);
            // The editor shows the row's text unless "Copy text to textbox" is off; its first
            // misspelt word is the one found.
            SelectFirstMisspelling(Besedilo, *spelling);
        }
    }
    if (!found) {
        dialogs.message(this, MsgKind::Information,
                        tr("No more misspellings to the end of the Subtitles."), MsgButtons::Ok);
        return;
    }
    // The row where the word was found, even when the mirroring has moved the selection.
    setPanel(0, tr("Misspelt word '%1' in line %2.").arg(word, QString::number(*found + 1)));
    announceDestinationRow();
}
