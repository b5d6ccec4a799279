// Spelling: Find Next Misspelling over a million Slovenian rows in Windows-1250 through the window,
// beside a bare loop that asks Hunspell about the same words in the dictionary's encoding; and
// underlining a 500-character text in the subtitle editor.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "editor/spelling_highlighter.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/byte_text.h"
#include "platform/scripted_dialogs.h"
#include "platform/spell_checker.h"

#include <QAction>
#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <hunspell.hxx>

#include <array>
#include <random>
#include <string_view>

namespace {

using lintaro::SubtitleRow;

constexpr std::size_t kRows = 1'000'000;

// Slovenian words in Windows-1250 (č E8, š 9A, ž 9E), all in the sl_SI dictionary.
constexpr std::array<std::string_view, 32> kWords = {
    "kaj",
    "je",
    "to",
    "ne",
    "vem",
    "pridi",
    "sem",
    "takoj",
    "\xe8"
    "as",
    "hi\x9a"
    "a",
    "no\xe8",
    "mo\x9e",
    "\x9e"
    "ena",
    "\x9aola",
    "gremo",
    "domov",
    "kje",
    "si",
    "bil",
    "ves",
    "dan",
    "jutri",
    "zve\xe8"
    "er",
    "hvala",
    "prosim",
    "seveda",
    "morda",
    "nikoli",
    "vedno",
    "ura",
    "pozno",
    "zgodaj",
};
constexpr const char* kMisspelt = "zacne";

struct Corpus {
    std::vector<SubtitleRow> rows;
    std::vector<std::size_t> words; // indices into kWords, in the order the pass meets them
};

// Rows of 20 to 80 bytes of whole words, up to two "|"; only the last row holds a misspelling.
Corpus MakeCorpus() {
    Corpus c;
    std::mt19937 rng(20240521);
    std::uniform_int_distribution<std::size_t> lengthDist(20, 80);
    std::uniform_int_distribution<std::size_t> wordDist(0, kWords.size() - 1);
    std::uniform_int_distribution<int> pipeDist(0, 5);
    c.rows.reserve(kRows);
    long long frame = 100;
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::size_t length = lengthDist(rng);
        std::string text;
        while (text.size() < length) {
            if (!text.empty()) text.push_back(pipeDist(rng) == 0 ? '|' : ' ');
            const std::size_t w = wordDist(rng);
            text.append(kWords[w]);
            c.words.push_back(w);
        }
        if (i + 1 == kRows) text += std::string(" ") + kMisspelt;
        c.rows.push_back({std::to_string(frame), std::to_string(frame + 50), std::move(text)});
        frame += 100;
    }
    return c;
}

const Corpus& TheCorpus() {
    static const Corpus c = MakeCorpus();
    return c;
}

struct Window {
    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows{};
    TForm1* form = nullptr;
    lintaro::SubtitleView* out = nullptr;
    bool ready = false;
    Window() {
        windows = lintaro::CreateWindows(dialogs);
        form = windows.Form1;
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        auto* encoding = form->findChild<QAction*>("EncodingWindows1250");
        auto* language = form->findChild<QAction*>("Spelling_sl_SI");
        if (!encoding || !language) return;
        encoding->trigger();
        language->trigger();
        form->outModel()->assign(TheCorpus().rows);
        form->show();
        QApplication::processEvents();
        ready = true;
    }
};

Window& TheWindow() {
    static Window w;
    return w;
}

void BM_SpellPassWindow(benchmark::State& state) {
    Window& w = TheWindow();
    if (!w.ready) return state.SkipWithError("no sl_SI dictionary or Windows-1250");
    for (auto _ : state) {
        state.PauseTiming();
        w.out->selectRow(0);
        QApplication::processEvents();
        state.ResumeTiming();
        w.form->FindMisspelling1Click();
    }
    if (w.form->panelText(0) != "Misspelt word 'zacne' in line 1000000.")
        state.SkipWithError("not found in the last row");
}

// The words of rows 2 to the last (the pass starts below the selected first row), each asked of
// the same dictionary through Hunspell, already in its encoding.
void BM_SpellBareLoop(benchmark::State& state) {
    lintaro::SpellChecker checker;
    try {
        checker.setLanguage("sl_SI");
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    const lintaro::Dictionary& dictionary = *checker.dictionary();
    const Corpus& c = TheCorpus();
    std::vector<std::string> words;
    {
        const lintaro::ScopedCodePage page("Windows-1250");
        std::vector<std::string> encoded;
        for (std::string_view w : kWords)
            encoded.push_back(*dictionary.encode(lintaro::BytesToQString(w)));
        // Row 0's words are not asked: count them off the front.
        std::size_t skip = 0;
        for (std::size_t used = 0; used < c.rows[0].text.size();) {
            used += kWords[c.words[skip]].size() + 1;
            ++skip;
        }
        words.reserve(c.words.size() - skip + 1);
        for (std::size_t i = skip; i < c.words.size(); ++i)
            words.push_back(encoded[c.words[i]]);
        words.push_back(kMisspelt);
    }
    Hunspell& hunspell = dictionary.engine();
    std::size_t misspelt = 0;
    for (auto _ : state) {
        misspelt = 0;
        for (const std::string& word : words)
            if (!hunspell.spell(word)) ++misspelt;
        benchmark::DoNotOptimize(misspelt);
    }
    if (misspelt != 1) state.SkipWithError("the words are not all Slovenian");
    state.counters["words"] = double(words.size());
}

// Underlining an editor text of 500 characters: English with some misspelt words, control codes
// and display lines.
void BM_Underline500(benchmark::State& state) {
    lintaro::SpellChecker checker;
    try {
        checker.setLanguage("en_US");
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    QTextEdit editor;
    lintaro::SpellingHighlighter highlighter(checker, &editor);
    QString text;
    const QString pieces[] = {"{y:i}The quick brown fox ", "jumps over the lazy dog, ",
                              "and a tset of speling ", "in line 42\n", "Where are you going? "};
    for (int i = 0; text.size() < 500; ++i)
        text += pieces[i % 5];
    text.truncate(500);
    editor.setPlainText(text);
    for (auto _ : state)
        highlighter.refresh();
    state.counters["chars"] = double(text.size());
}

BENCHMARK(BM_SpellBareLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SpellPassWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Underline500)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
