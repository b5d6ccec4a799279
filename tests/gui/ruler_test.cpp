// The ruler marker and its drag, the editor's wrap at the marker, and "Apply new LB".
#include "form_fixture.h"

#include "editor/editor_lines.h"
#include "editor/parallel_breaker.h"
#include "document/text_forms.h"
#include "platform/byte_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <regex>
#include <system_error>
#include <thread>

using lintaro::SubtitleRow;

namespace {

// Texts of many shapes: long and short words, blanks in a row, leading and trailing blanks,
// pipes, a word longer than any line, tabs and letters beyond ASCII.
std::vector<std::string> sampleTexts() {
    std::vector<std::string> texts = {
        "",
        " ",
        "short",
        "Hello world",
        "a|b||c|",
        "|starts and ends with a pipe|",
        "one two three four five six seven eight nine ten eleven twelve thirteen fourteen",
        "words   with    several     blanks      between       them        and        more",
        "  leading blanks and trailing blanks go on for a while so that it wraps somewhere   ",
        "Averyveryveryveryveryveryveryveryveryveryveryveryveryveryveryveryveryverylongword "
        "then",
        "tabs\tbetween\twords\tof\ta\tline\tthat\tis\tlong\tenough\tto\twrap\tat\tthe\truler",
        "\xc4\x8d\xc5\xa1\xc5\xbe \xc4\x8c\xc5\xa0\xc5\xbd "
        "p\xc5\x99\xc3\xadli\xc5\xa1 \xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88 "
        "\xc3\xbap\xc4\x9bl \xc4\x8f\xc3\xa1"
        "belsk\xc3\xa9 \xc3\xb3"
        "dy",
        "first line|a second line that is long enough to be wrapped by the editor's ruler",
    };
    // Generated texts of random words, the same each run.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int t = 0; t < 40; ++t) {
        std::string s;
        const int words = 1 + int(next() >> 16) % 25;
        for (int w = 0; w < words; ++w) {
            if (w) s += (next() >> 16) % 7 == 0 ? "|" : (next() >> 16) % 5 == 0 ? "  " : " ";
            const int letters = 1 + int(next() >> 16) % 12;
            for (int l = 0; l < letters; ++l)
                s += char('a' + (next() >> 16) % 26);
        }
        texts.push_back(s);
    }
    return texts;
}

} // namespace

class RulerTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        marker = find<QLabel>("RightInd");
        ruler = find("Ruler");
        editor = find<QTextEdit>("Besedilo");
        newline = find<QCheckBox>("newline");
        discardlb = find<QCheckBox>("discardlb");
        showActive();
    }
    void mouse(QEvent::Type type, int x, Qt::MouseButtons buttons) {
        const QPointF local(x, 6);
        QMouseEvent event(type, local, marker->mapToGlobal(local), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(marker, &event);
    }
    void press(int x) { mouse(QEvent::MouseButtonPress, x, Qt::LeftButton); }
    void drag(int x) { mouse(QEvent::MouseMove, x, Qt::LeftButton); }
    void hover(int x) { mouse(QEvent::MouseMove, x, Qt::NoButton); }
    void release(int x) { mouse(QEvent::MouseButtonRelease, x, Qt::NoButton); }
    // Drags the marker so that its left edge ends at `left`.
    void moveMarkerTo(int left) {
        press(5);
        drag(left - marker->x() + 5);
        release(0);
        ASSERT_EQ(marker->x(), left);
    }

    // What Add stores from the editor holding the text as one paragraph, pipes as characters.
    std::string storedFromEditor(const std::string& text) {
        editor->setPlainText(lintaro::BytesToQString(text));
        std::vector<std::string> lines;
        for (const QString& line : lintaro::EditorLines(editor))
            lines.push_back(lintaro::QStringToBytes(line));
        return lintaro::EditorLinesToPipes(lines);
    }

    QLabel* marker = nullptr;
    QWidget* ruler = nullptr;
    QTextEdit* editor = nullptr;
    QCheckBox *newline = nullptr, *discardlb = nullptr;
};

TEST_F(RulerTest, NewlineShowsTheMarkerAndWrapsAtIt) {
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(form->rightIndent(), 0);
    EXPECT_NE(editor->lineWrapMode(), QTextEdit::NoWrap); // word wrap is on at start
    EXPECT_EQ(marker->geometry(), QRect(202, 2, 10, 12));
    EXPECT_EQ(ruler->geometry(), QRect(160, 8, 465, 15));

    QTest::mouseClick(newline, Qt::LeftButton);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(form->rightIndent(), 176); // never pressed: no grab offset yet
    const QString text = QString("word  ").repeated(30) + "end";
    editor->setPlainText(text);
    const QStringList lines = lintaro::EditorLines(editor);
    const qsizetype atRuler = lines.size();
    // The blanks at each wrap stay at the end of the earlier line: nothing is lost.
    EXPECT_EQ(lines.join(""), text);
    EXPECT_TRUE(lines[0].endsWith("word  ")) << lines[0].toStdString();

    QTest::mouseClick(newline, Qt::LeftButton);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(form->rightIndent(), 0);
    EXPECT_EQ(editor->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(lintaro::EditorLines(editor).size(), 1);

    QTest::mouseClick(newline, Qt::LeftButton);
    EXPECT_EQ(lintaro::EditorLines(editor).size(), atRuler);
    EXPECT_GT(atRuler, 2);
}

TEST_F(RulerTest, DraggingTheMarkerClampsItAndSetsTheIndentOnRelease) {
    QTest::mouseClick(newline, Qt::LeftButton);
    // A press re-centres the marker under the pointer, unclamped; the indent waits for release.
    press(9);
    EXPECT_EQ(marker->x(), 206);
    EXPECT_EQ(form->rightIndent(), 176);
    drag(-300);
    EXPECT_EQ(marker->x(), 10);
    drag(-3); // still held: moves, then clamps again
    EXPECT_EQ(marker->x(), 10);
    release(0);
    EXPECT_EQ(form->rightIndent(), 324);

    press(5);
    drag(900);
    EXPECT_EQ(marker->x(), 455);
    release(0);
    EXPECT_EQ(form->rightIndent(), -10);
    // A negative indent lets the lines run past the editor's right edge.
    EXPECT_GT(editor->lineWrapColumnOrWidth(), editor->viewport()->width());

    // A press without a move can leave the marker beyond the range until the next move over it.
    press(9);
    EXPECT_EQ(marker->x(), 459);
    release(9);
    EXPECT_EQ(form->rightIndent(), -13);
    hover(2); // not dragging: only the clamp
    EXPECT_EQ(marker->x(), 455);
    press(0);
    EXPECT_EQ(marker->x(), 450);
    release(0);
    hover(0);
    EXPECT_EQ(marker->x(), 450);
}

TEST_F(RulerTest, ApplyNewLineBreaksByTheTwoCheckBoxes) {
    QTest::mouseClick(newline, Qt::LeftButton);
    moveMarkerTo(77);
    const std::vector<std::string> texts = sampleTexts();
    std::vector<SubtitleRow> rows;
    for (std::size_t i = 0; i < texts.size(); ++i)
        rows.push_back({std::to_string(i), "e", texts[i]});

    // The expected texts come from the editor itself, one row at a time.
    std::vector<std::string> wrapped, rebroken;
    for (const auto& t : texts) {
        wrapped.push_back(storedFromEditor(t));
        rebroken.push_back(storedFromEditor(lintaro::PipesToSpaces(t)));
    }
    EXPECT_NE(wrapped, texts) << "some texts must wrap";

    struct Case {
        bool discard, wrap;
        std::function<std::string(std::size_t)> expected;
    };
    const Case cases[] = {
        {false, false, [&](std::size_t i) { return texts[i]; }},
        {true, false, [&](std::size_t i) { return lintaro::PipesToSpaces(texts[i]); }},
        {false, true, [&](std::size_t i) { return wrapped[i]; }},
        {true, true, [&](std::size_t i) { return rebroken[i]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "discardlb " << c.discard << " newline " << c.wrap);
        setDestination(rows);
        if (newline->isChecked() != c.wrap) QTest::mouseClick(newline, Qt::LeftButton);
        discardlb->setChecked(c.discard);
        editor->setPlainText("kept\ntext");
        find<QPushButton>("Button5")->setEnabled(false);
        click("Button2");
        const auto result = destination();
        ASSERT_EQ(result.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(result[i].text, c.expected(i)) << "row " << i << ": " << texts[i];
            EXPECT_EQ(result[i].start, rows[i].start);
        }
        EXPECT_EQ(editor->toPlainText(), "kept\ntext");
        // Only a run that put other texts into the editor counts as a change of it.
        EXPECT_EQ(find("Button5")->isEnabled(), c.wrap);
    }
}

TEST_F(RulerTest, ApplyNewLineBreaksMatchesAddForEveryFontAndMarker) {
    QTest::mouseClick(newline, Qt::LeftButton);
    discardlb->setChecked(true);
    auto* zac = find<QLineEdit>("zac");
    const std::vector<std::string> texts = sampleTexts();
    QFont big = editor->font();
    big.setPointSize(15);
    for (const QFont& font : {editor->font(), big}) {
        editor->setFont(font);
        editor->document()->setDefaultFont(font);
        for (int left : {10, 120, 260, 400}) {
            SCOPED_TRACE(testing::Message() << font.pointSize() << "pt, marker at " << left);
            moveMarkerTo(left);
            std::vector<SubtitleRow> rows;
            for (std::size_t i = 0; i < texts.size(); ++i)
                rows.push_back({"10", "", texts[i]});
            setDestination(rows);
            click("Button2");
            const auto result = destination();
            // Add, with the same text typed into the editor, inserts before the first row.
            for (std::size_t i = 1; i < texts.size(); i += 5) { // not the empty text
                setDestination({{"20", "", "x"}});
                zac->setText("10");
                editor->setPlainText(lintaro::BytesToQString(lintaro::PipesToSpaces(texts[i])));
                click("Button4");
                EXPECT_EQ(result[i].text, destination()[0].text) << texts[i];
            }
        }
    }
}

// The rows are laid out a batch at a time on several threads: whatever their number, every row
// gets the editor's own lines, also in the batches after the first and with a font of its own.
TEST_F(RulerTest, ApplyNewLineBreaksOnSeveralThreadsGivesTheEditorsLines) {
    QTest::mouseClick(newline, Qt::LeftButton);
    moveMarkerTo(150);
    QFont italic = editor->font();
    italic.setItalic(true);
    italic.setPointSize(13);
    QFont pixels = editor->font();
    pixels.setPixelSize(11);
    const std::vector<std::string> texts = sampleTexts();
    std::vector<SubtitleRow> rows;
    for (std::size_t i = 0; i < 10000; ++i) // more than two batches
        rows.push_back({std::to_string(i), "", texts[i % texts.size()]});
    for (const QFont& font : {italic, pixels})
    for (int threads : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << font.toString().toStdString() << ", " << threads);
        editor->setFont(font);
        editor->document()->setDefaultFont(font);
        std::vector<std::string> expected;
        for (const auto& t : texts)
            expected.push_back(storedFromEditor(t));
        form->LayoutThreads = threads;
        setDestination(rows);
        click("Button2");
        const auto result = destination();
        ASSERT_EQ(result.size(), rows.size());
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (result[i].text != expected[i % texts.size()] && wrong++ < 5)
                ADD_FAILURE() << "row " << i << ": " << result[i].text;
    }
    form->LayoutThreads = 0;
}

// A helper thread that cannot be started leaves the work to the threads that did, at worst to
// this one alone: every text still gets the editor's lines, round after round, and the breaker
// winds down cleanly.
TEST_F(RulerTest, LayoutWorksOnWithTheThreadsThatStarted) {
    QTest::mouseClick(newline, Qt::LeftButton);
    moveMarkerTo(150);
    const lintaro::LayoutSettings settings = lintaro::EditorLayoutSettings(editor);
    std::vector<QString> texts;
    for (const std::string& t : sampleTexts())
        texts.push_back(lintaro::BytesToQString(t));
    std::vector<QStringList> expected(texts.size());
    lintaro::LineBreaker editorLike(editor);
    for (std::size_t i = 0; i < texts.size(); ++i)
        editorLike.lines(texts[i], expected[i]);
    ASSERT_EQ(lintaro::ParallelBreaker(settings, 3).threads(), 3); // the font allows helpers

    for (const int startable : {0, 1}) {
        SCOPED_TRACE(startable);
        int started = 0;
        const auto start = [&](std::function<void()> body) {
            if (started == startable)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started;
            return std::thread(std::move(body));
        };
        lintaro::ParallelBreaker breakers(settings, 3, start);
        ASSERT_EQ(breakers.threads(), startable + 1);
        for (int round = 0; round < 2; ++round) {
            std::vector<QStringList> result(texts.size());
            breakers.run([&](lintaro::LineBreaker& breaker, int k) {
                for (std::size_t i = std::size_t(k); i < texts.size();
                     i += std::size_t(breakers.threads()))
                    breaker.lines(texts[i], result[i]);
            });
            EXPECT_EQ(result, expected);
        }
    }
}

TEST_F(RulerTest, ApplyNewLineBreaksOnAnEmptyListOrUnchangedTextsChangesNothing) {
    QTest::mouseClick(newline, Qt::LeftButton);
    discardlb->setChecked(true);
    editor->setPlainText("same");
    find<QPushButton>("Button5")->setEnabled(false);
    click("Button2");
    EXPECT_TRUE(destination().empty());
    EXPECT_FALSE(find("Button5")->isEnabled());

    // Every row already holds the editor's text: the editor never changes.
    setDestination({{"1", "", "same"}, {"2", "", "same"}});
    click("Button2");
    EXPECT_EQ(destination(), (std::vector<SubtitleRow>{{"1", "", "same"}, {"2", "", "same"}}));
    EXPECT_FALSE(find("Button5")->isEnabled());
}

// A "|" is the stored line break: a wrap right after one (or, inside a word, right before one)
// would store "||", an empty subtitle line. Lines break at the blank before the word that holds
// the "|", in the editor (Add) and in "Apply new LB" alike, at every place of the marker.
TEST_F(RulerTest, NoLineBreaksNextToAPipe) {
    QTest::mouseClick(newline, Qt::LeftButton);
    std::vector<std::string> texts = {
        "this night there time what where this|where always",
        "line|one|line",
        "|leading pipe",
        "blanks next to |a pipe stay| on the line they are on | here and there",
        "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z",
        "some|longer|words|joined|by|pipes|and then|some|more of|them|again|and again",
    };
    std::uint32_t seed = 77;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int t = 0; t < 30; ++t) {
        std::string s;
        for (int w = 0, words = 2 + int(next() % 20); w < words; ++w) {
            if (w) {
                static const char* const gaps[] = {" ", " ", " ", "|", " |", "| ", " | "};
                s += gaps[next() % 7];
            }
            for (int l = 0, letters = 1 + int(next() % 9); l < letters; ++l)
                s += char('a' + next() % 26);
        }
        texts.push_back(s);
    }
    std::vector<SubtitleRow> rows;
    for (const auto& t : texts)
        rows.push_back({"1", "", t});
    for (int left = 10; left <= 455; left += 15) {
        SCOPED_TRACE(testing::Message() << "marker at " << left);
        moveMarkerTo(left);
        setDestination(rows);
        click("Button2");
        const auto result = destination();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // No empty or blank subtitle line between two "|".
            EXPECT_FALSE(std::regex_search(result[i].text, std::regex("\\|[ ]*\\|")))
                << result[i].text;
            if (i % 7 == 0) {
                EXPECT_EQ(storedFromEditor(texts[i]), result[i].text);
            }
        }
    }
    // Wide enough for every word: the breaks fall only at blanks.
    moveMarkerTo(150);
    setDestination(rows);
    click("Button2");
    const std::string stored = destination()[0].text;
    EXPECT_NE(stored, texts[0]);
    EXPECT_EQ(lintaro::PipesToSpaces(stored), lintaro::PipesToSpaces(texts[0])) << stored;
}

// The off-screen layout that "Apply new LB" uses gives exactly the editor's lines: random texts
// of letters, blanks, pipes, tabs, hyphens and Unicode separators, at widths of 60 to 600 pixels.
TEST_F(RulerTest, TheOffScreenLayoutGivesTheEditorsLines) {
    const QString alphabet = QString("abcdefghijWwxyz   |||\t--") + QChar(0x00a0) + QChar(0x2003) +
                             QChar(0x2028) + QChar(0x2029) + QChar(0xfdd0) + QChar(0x00e9) +
                             QChar(0x0301) + QChar(0xdc80) + QChar(0xd800);
    struct Case {
        QString text;
        int width;
    };
    std::vector<Case> cases = {
        {QString(13, ' ') + QString(16, 'x'), 62},
        {QString(14, ' ') + QString(16, 'x'), 62},
        {QString(13, ' ') + QString(16, 'x'), 70},
        {QString(14, ' ') + QString(16, 'x'), 70},
        {" Wb", 21},
        {" Wb", 29},
        {QString("a\tb\tc\td\te\tf\tg"), 100},
        {QString("para") + QChar(0x2029) + "graph and more words here", 60},
        {QString("lone ") + QChar(0xdc80) + " surrogate " + QChar(0xdcff) + "x", 60},
    };
    std::uint32_t seed = 2024;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int t = 0; t < 3000; ++t) {
        QString s;
        for (int i = 0, n = 1 + int(next() % 90); i < n; ++i)
            s +=
                next() % 3 ? QChar('a' + int(next() % 8)) : alphabet[int(next() % alphabet.size())];
        cases.push_back({s, 60 + int(next() % 541)});
    }
    editor->setLineWrapMode(QTextEdit::FixedPixelWidth);
    int mismatches = 0;
    for (const Case& c : cases) {
        editor->setLineWrapColumnOrWidth(c.width);
        editor->setPlainText(c.text);
        QStringList offScreen;
        lintaro::LineBreaker(editor).lines(c.text, offScreen);
        const QStringList shown = lintaro::EditorLines(editor);
        if (offScreen != shown && ++mismatches <= 10)
            ADD_FAILURE() << "width " << c.width << ": '" << c.text.toStdString()
                          << "'\n editor: " << shown.join("/").toStdString()
                          << "\n layout: " << offScreen.join("/").toStdString();
    }
    EXPECT_EQ(mismatches, 0);
}

// A U+2029 in a stored text makes two paragraphs in the editor, as a line break does: putting
// that text into an editor that holds it already is no change.
TEST_F(RulerTest, ApplyNewLineBreaksSeesAParagraphSeparatorAsTheEditorDoes) {
    QTest::mouseClick(newline, Qt::LeftButton);
    editor->setPlainText("one\ntwo");
    find<QPushButton>("Button5")->setEnabled(false);
    setDestination({{"1", "", "one\xe2\x80\xa9two"}});
    click("Button2");
    EXPECT_FALSE(find("Button5")->isEnabled());
}
