// The spelling layer without a window: the words that are checked, the system's dictionaries
// (the real en_US in UTF-8 and sl_SI in ISO8859-2), misspellings, suggestions and Ignore All.
#include "platform/byte_text.h"
#include "platform/spell_checker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

using namespace lintaro;
using ::testing::Contains;
using ::testing::ElementsAreArray;

namespace {

// Turns spans back into the text they cover, so that expectations can be written as plain words.
// Start and length count QString's 16-bit units, as mid does.
QStringList Words(const QString& text, const std::vector<WordSpan>& spans) {
    QStringList out;
    for (const WordSpan& w : spans)
        out << text.mid(w.start, w.length);
    return out;
}

// The installed dictionaries the tests rely on (scripts/setup.sh installs them).
bool HaveRealDictionaries() {
    const auto found = FindDictionaries();
    // Both codes add to the same count, so 2 means one of each only while FindDictionaries lists a
    // code once, however many folders hold it.
    int n = 0;
    for (const DictionaryFile& d : found)
        n += d.code == "en_US" || d.code == "sl_SI";
    return n == 2;
}

// Returns void because ASSERT_TRUE leaves its function with a bare return: on failure this helper
// ends and the calling test goes on. QFile closes on destruction, so the bytes are written out
// before a checker reads the file.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The rows fix these rules: a closed control code such as {y:i} gives no word, '|' and U+2028 part
// words, an apostrophe inside a word joins it and a hyphen does not. A word with a digit in it is
// dropped whole, so "3rd" leaves no "rd". A brace without its partner acts as plain punctuation,
// and the word after it is still checked.
TEST(SpellingWords, AreFoundAtWordBoundariesPastControlCodesAndDigits) {
    struct Case {
        QString text;
        QStringList words;
    } cases[] = {
        {"Hello, world!", {"Hello", "world"}},
        {"", {}},
        {"{y:i}Hello|world", {"Hello", "world"}},
        {"one|two|three", {"one", "two", "three"}},
        {"{c:$0000FF}Rdeča {y:b}hiša", {"Rdeča", "hiša"}},
        {"{Y:i}{c:$00FF00}Gremo", {"Gremo"}},
        {"route 66 and 3rd B52s go", {"route", "and", "go"}},
        {"don't stop-me now", {"don't", "stop", "me", "now"}},
        {"- Kaj? ... Ja!", {"Kaj", "Ja"}},
        {"an {unclosed brace", {"an", "unclosed", "brace"}},
        {"a}b{c", {"a", "b", "c"}},
        {"žena|šola čaj", {"žena", "šola", "čaj"}},
        {"x\u2028y", {"x", "y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Words(c.text, CheckedWords(c.text)), c.words) << c.text.toStdString();
}

TEST(SpellingWords, TheQuickScanFindsWhatTheBoundaryFinderFinds) {
    // Random texts over letters, digits, the characters that join words and those that do not.
    const QString alphabet = QString::fromUtf8("aZč1_.:,;'|- ?ÿ×\u00a0ªé9\u0301\u00ad·’");
    // The fixed seed brings the same texts on the next run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Both ends of the distribution are included, hence the minus one. The lengths below start at
    // 0, so empty texts are tried too.
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        for (int n = length(rng); n > 0; --n)
            text += alphabet[pick(rng)];
        ASSERT_EQ(Words(text, CheckedWords(text)), Words(text, CheckedWordsByBoundaryFinder(text)))
            << text.toStdString();
    }
}

TEST(SpellingWords, SpansPointIntoTheText) {
    const QString text = "{y:i}Ab|cd e1 fg";
    // The control code fills positions 0 to 4, so "Ab" starts at 5; '|' is at 7 and "cd" at 8;
    // "e1" at 11 is dropped for its digit, and "fg" follows at 14.
    EXPECT_EQ(CheckedWords(text), (std::vector<WordSpan>{{5, 2}, {8, 2}, {14, 2}}));
}

TEST(SpellingDictionaries, AreFoundInTheFoldersWithTheEarlierFolderWinning) {
    // The user folder comes first in the search below. Both folders hold de_DE, each with a
    // different word, so the word lists tell which copy was taken.
    QTemporaryDir user, system;
    ASSERT_TRUE(user.isValid() && system.isValid());
    WriteFile(user.filePath("de_DE.aff"), "SET UTF-8\n");
    WriteFile(user.filePath("de_DE.dic"), "1\nHaus\n");
    WriteFile(system.filePath("de_DE.aff"), "SET UTF-8\n");
    WriteFile(system.filePath("de_DE.dic"), "1\nBaum\n");
    WriteFile(system.filePath("fr_FR.aff"), "SET UTF-8\n"); // no .dic: not a dictionary
    // Hyphenation patterns come as a complete .aff and .dic pair too, so the pair alone must not
    // make a dictionary.
    WriteFile(system.filePath("hyph_de_DE.aff"), "x");
    WriteFile(system.filePath("hyph_de_DE.dic"), "x");
    WriteFile(system.filePath("it_IT.aff"), "SET UTF-8\n");
    WriteFile(system.filePath("it_IT.dic"), "1\ncasa\n");

    // A folder that does not exist adds nothing and raises no error.
    const auto found = FindDictionaries({user.path(), system.path(), "/no/such/folder"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].code, "de_DE");
    EXPECT_EQ(found[0].dicPath, user.filePath("de_DE.dic"));
    EXPECT_EQ(found[1].code, "it_IT");

    // The user's own dictionary is the one asked.
    SpellChecker checker(found);
    checker.setLanguage("de_DE");
    EXPECT_FALSE(checker.misspelt(u"Haus"));
    EXPECT_TRUE(checker.misspelt(u"Baum"));
}

TEST(SpellingDictionaries, FoldersAreTheXdgDataFoldersThenTheSystemOne) {
    const QStringList folders = DictionaryFolders();
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.back(), "/usr/share/hunspell");
    EXPECT_TRUE(folders.first().endsWith("/hunspell"));
}

TEST(SpellingDictionaries, CaptionsAndTheSystemLanguage) {
    EXPECT_EQ(DictionaryCaption("sl_SI"), QString::fromUtf8("slovenščina (sl_SI)"));
    EXPECT_EQ(DictionaryCaption("en_US"), "American English (en_US)");
    EXPECT_EQ(DictionaryCaption("qq_QQ"), "qq_QQ");

    // The paths stay empty because the choice for a locale rests on the codes alone.
    const std::vector<DictionaryFile> installed = {{"en_US", {}, {}}, {"sl_SI", {}, {}}};
    EXPECT_EQ(DictionaryForLocale(installed, QLocale::c()), "");
    EXPECT_EQ(DictionaryForLocale(installed, QLocale("sl_SI")), "sl_SI");
    // With no en_GB installed, another dictionary of the same language serves. German has none at
    // all, so the next check expects an empty code.
    EXPECT_EQ(DictionaryForLocale(installed, QLocale("en_GB")), "en_US");
    EXPECT_EQ(DictionaryForLocale(installed, QLocale("de_DE")), "");
}

TEST(SpellingDictionaries, FailuresNameWhatIsWrongAndChangeNothing) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("xx_XX.aff"), "SET X-NO-SUCH-ENCODING\n");
    WriteFile(dir.filePath("xx_XX.dic"), "1\nabc\n");
    // The constructor must accept entries whose files are missing or unusable; the errors are
    // expected from setLanguage, when a dictionary is chosen.
    SpellChecker checker({{"xx_XX", dir.filePath("xx_XX.aff"), dir.filePath("xx_XX.dic")},
                          {"yy_YY", dir.filePath("missing.aff"), dir.filePath("missing.dic")}});
    try {
        checker.setLanguage("xx_XX");
        // Reached only when setLanguage did not throw. FAIL records the failure and returns from
        // the test.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("X-NO-SUCH-ENCODING"));
    }
    try {
        checker.setLanguage("yy_YY");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("missing.aff"));
    }
    // This code is not among the checker's entries at all, which is an error as well, unlike the
    // empty code that stands for no language.
    EXPECT_THROW(checker.setLanguage("zz_ZZ"), Error);
    // No language was set before the three failures, so none may be set after them, and without a
    // language no word counts as misspelt.
    EXPECT_EQ(checker.language(), "");
    EXPECT_FALSE(checker.misspelt(u"qwxz"));
}

class RealDictionaries : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so machines without the packages
        // report skipped tests, not failed ones.
        if (!HaveRealDictionaries()) GTEST_SKIP() << "hunspell-en-us and hunspell-sl are needed";
    }
    // Googletest builds a new fixture for each test, so a language or an ignored word does not
    // carry over from one test to the next.
    SpellChecker checker;
};

TEST_F(RealDictionaries, MisspeltWordsInEnglishAndSlovenian) {
    struct Case {
        const char* language;
        QString text;
        QStringList misspelt;
    } cases[] = {
        {"en_US", "This is a tset of the {y:i}speling|checker", {"tset", "speling"}},
        {"en_US", "Agent 007 and B52s wrte 3rd", {"wrte"}},
        {"en_US", "{c:$0000FF}Don't worry", {}},
        {"en_US", QString::fromUtf8("The house and hiša"), {QString::fromUtf8("hiša")}},
        {"sl_SI", QString::fromUtf8("Jutri začne šola|žena pa zacne"), {"zacne"}},
        {"sl_SI", QString::fromUtf8("Kje si bil ves dan? Hvala, prosim."), {}},
        // A word the dictionary's 8-bit encoding cannot hold is not one of its words.
        {"sl_SI", QString::fromUtf8("Hiša мир"), {QString::fromUtf8("мир")}},
    };
    for (const Case& c : cases) {
        // One checker serves every case, so going from English to Slovenian must leave nothing of
        // the earlier dictionary behind.
        checker.setLanguage(c.language);
        EXPECT_EQ(Words(c.text, checker.misspellings(c.text)), c.misspelt)
            << c.language << " " << c.text.toStdString();
        // The search for the first misspelling must agree with the full list: empty when the list
        // is empty, otherwise its first word.
        const auto first = checker.firstMisspelling(c.text);
        EXPECT_EQ(first.has_value(), !c.misspelt.isEmpty());
        if (first) {
            EXPECT_EQ(c.text.mid(first->start, first->length), c.misspelt.first());
        }
    }
}

TEST_F(RealDictionaries, SlovenianRowBytesInWindows1250) {
    // The code page holds until the end of the test and governs how BytesToQString reads the row's
    // bytes.
    const ScopedCodePage page("Windows-1250");
    // "Začne šola, žena ne zacne" in Windows-1250: č E8, š 9A, ž 9E.
    const QString text = BytesToQString("Za\xe8ne \x9aola, \x9e"
                                        "ena ne zacne");
    checker.setLanguage("sl_SI");
    EXPECT_EQ(checker.dictionary()->encoding(), "ISO8859-2");
    // The dictionary has its own encoding: ž is 9E in the row but BE here, so a word goes through
    // Unicode and not from bytes to bytes. The literal is split because the 'e' of "ena" would
    // otherwise be read as another hex digit.
    EXPECT_EQ(checker.dictionary()->encode(QString::fromUtf8("žena")), "\xbe"
                                                                       "ena");
    EXPECT_EQ(Words(text, checker.misspellings(text)), QStringList{"zacne"});
}

TEST_F(RealDictionaries, SuggestionsInTheDictionarysOwnWords) {
    checker.setLanguage("en_US");
    const QStringList english = checker.suggestions(u"tset");
    EXPECT_THAT(english, Contains(QString("test")));
    EXPECT_LE(english.size(), 6);
    checker.setLanguage("sl_SI");
    EXPECT_THAT(checker.suggestions(u"zacne"), Contains(QString::fromUtf8("začne")));
    EXPECT_LE(checker.suggestions(u"zacne", 2).size(), 2);
    // An empty code turns checking off: no suggestions, and even "tset" passes.
    checker.setLanguage({});
    EXPECT_TRUE(checker.suggestions(u"tset").isEmpty());
    EXPECT_FALSE(checker.misspelt(u"tset"));
}

TEST_F(RealDictionaries, IgnoreAllHoldsForThisCheckerInEveryLanguage) {
    checker.setLanguage("en_US");
    checker.ignoreAll(u"tset");
    EXPECT_FALSE(checker.misspelt(u"tset"));
    EXPECT_TRUE(checker.misspelt(u"Tset")); // the word as it was, not its other spellings
    // Changing the dictionary must not clear the ignored words.
    checker.setLanguage("sl_SI");
    EXPECT_FALSE(checker.misspelt(u"tset"));

    SpellChecker other;
    other.setLanguage("en_US");
    EXPECT_TRUE(other.misspelt(u"tset"));
}
