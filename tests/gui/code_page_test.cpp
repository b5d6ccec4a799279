// The code page: 8-bit decoding and encoding, detection, the Character Encoding menu, and what the
// lists, the editor and the saved file make of files in different code pages.
#include "form_fixture.h"
#include "platform/byte_text.h"
#include "platform/error_report.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <random>

namespace lintaro {
namespace {

std::u16string U16(const QString& s) {
    return s.toStdU16String();
}

// ---------------------------------------------------------------------------------------------
// Conversion

TEST(CodePage, EveryListedCodePageIsOfferedAndUtf8ComesFirst) {
    const QStringList expected = {"UTF-8",        "Windows-1250", "Windows-1251", "Windows-1252",
                                  "Windows-1253", "Windows-1254", "Windows-1255", "Windows-1256",
                                  "Windows-1257", "Windows-1258", "ISO-8859-1",   "ISO-8859-2",
                                  "ISO-8859-5",   "ISO-8859-7",   "ISO-8859-9",   "ISO-8859-15",
                                  "KOI8-R"};
    EXPECT_EQ(OfferedCodePages(), expected);
}

TEST(CodePage, EightBitCodePagesShowTheirLettersAndTakeThemBack) {
    struct Case {
        const char* page;
        std::string bytes;
        std::u16string shown;
    };
    const Case cases[] = {
        {"Windows-1250", "\xE8\x9A\x9E\x8A\xF0 x", u"čšžŠđ x"},
        {"Windows-1251", "\xC3\xE4\xE5 \xB8\xEB\xEA\xE0", u"Где ёлка"},
        {"Windows-1252", "\x9C\xE9\x80\x85\xAB", u"œé€…«"},
        {"ISO-8859-2", "\xB1\xB6\xBC\xB3", u"ąśźł"},
        {"ISO-8859-5", "\xB3\xD4\xD5", u"Где"},
        {"ISO-8859-7", "\xE1\xE2\xE3", u"αβγ"},
        {"ISO-8859-9", "\xFE\xF0\xDD", u"şğİ"},
        {"ISO-8859-15", "\xA4\xBD", u"€œ"},
        {"KOI8-R", "\xE7\xC4\xC5", u"Где"},
        // Bytes the code page leaves undefined, and C1 controls, show as placeholders.
        {"Windows-1250", "a\x81z\x98",
         u"a\xDC81"
         u"z\xDC98"},
        {"ISO-8859-2", "\x96\xA0", u"\xDC96\u00A0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const ScopedCodePage page(c.page);
        ASSERT_EQ(CurrentCodePage(), c.page);
        EXPECT_EQ(U16(BytesToQString(c.bytes)), c.shown);
        EXPECT_EQ(QStringToBytes(QString::fromStdU16String(c.shown)), c.bytes);
    }
}

TEST(CodePage, EveryByteStringRoundTripsInEveryCodePage) {
    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[std::size_t(b)] = char(b);
    std::mt19937 rng(7);
    for (const QString& name : OfferedCodePages()) {
        SCOPED_TRACE(name.toStdString());
        const ScopedCodePage page(name);
        EXPECT_EQ(QStringToBytes(BytesToQString(all)), all);
        for (int i = 0; i < 200; ++i) {
            std::string s(rng() % 16, '\0');
            for (char& ch : s)
                ch = char(rng());
            ASSERT_EQ(QStringToBytes(BytesToQString(s)), s);
        }
    }
}

TEST(CodePage, ACharacterTheCodePageCannotHoldIsAnErrorNamingItAndThePage) {
    const ScopedCodePage page("Windows-1250");
    try {
        QStringToBytes(QString::fromUtf8("ok \u4E2D"));
        FAIL() << "no error";
    } catch (const CodePageError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("The character '\u4E2D' (U+4E2D) cannot be "
                                                 "written in the code page Windows-1250"));
        EXPECT_STREQ(e.what(), "The character U+4E2D cannot be written in the code page "
                               "Windows-1250");
    }
    // A character outside the basic plane is named whole, not by its halves.
    const ScopedCodePage western("Windows-1252");
    try {
        QStringToBytes(QString::fromUtf8("\U0001F600"));
        FAIL() << "no error";
    } catch (const CodePageError& e) {
        EXPECT_EQ(e.character, U'\U0001F600');
        EXPECT_EQ(e.codePage, "Windows-1252");
    }
    // č is no Windows-1252 letter either: never a silent '?'.
    EXPECT_THROW(QStringToBytes(QString::fromUtf8("\u010D")), CodePageError);
}

TEST(CodePage, AnUnknownNameChangesNothing) {
    const ScopedCodePage page("windows-1251"); // any spelling
    EXPECT_EQ(CurrentCodePage(), "Windows-1251");
    EXPECT_FALSE(SetCodePage("Windows-874"));
    EXPECT_EQ(CurrentCodePage(), "Windows-1251");
}

TEST(CodePage, APrefixConvertsOnlyWholeCharacters) {
    struct Case {
        const char* page;
        std::string bytes;
        int chars;
        std::u16string shown;
        bool cut;
    };
    const Case cases[] = {
        {"UTF-8", "\xC4\x8D\xC5\xA1x", 2, u"čš", true},
        {"UTF-8", "\xC4\x8D\xC5\xA1x", 3, u"čšx", false},
        {"UTF-8", "\xF0\x9F\x98\x80z", 1, u"\U0001F600", true},
        {"UTF-8", "\xE8\xE8z", 2, u"\xDCE8\xDCE8", true}, // each stray byte is one character
        {"UTF-8", "\xE2\x82", 5, u"\xDCE2\xDC82", false},
        {"Windows-1250", "\xE8\x9A\x9E", 2, u"čš", true},
        {"Windows-1250", "", 2, u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        const ScopedCodePage page(c.page);
        bool cut = !c.cut;
        EXPECT_EQ(U16(BytesToQStringPrefix(c.bytes, c.chars, &cut)), c.shown);
        EXPECT_EQ(cut, c.cut);
    }
}

// ---------------------------------------------------------------------------------------------
// Detection

QString Detect(std::initializer_list<std::string_view> pieces) {
    CodePageDetector detector;
    for (std::string_view piece : pieces)
        detector.addText(piece);
    return detector.result();
}

TEST(CodePageDetection, NonAsciiTextFarIntoAFileIsStillFound) {
    CodePageDetector detector;
    const std::string ascii = "Just plain words on a line of their own, nothing else.";
    for (int i = 0; i < 40000; ++i) // two megabytes of ASCII first
        detector.addText(ascii);
    for (const char* line : {"Ali si \x9E"
                             "e videl, kaj se je zgodilo?",
                             "\xC8"
                             "akal sem te pred \x9A"
                             "olo vso no\xE8.",
                             "Ne vem, ali je to res. Vpra\x9A"
                             "aj o\xE8"
                             "eta."})
        detector.addText(line);
    EXPECT_EQ(detector.result(), "Windows-1250");
}

// One line is little to go on: one detector is right where the other is not.
TEST(CodePageDetection, OneLineIsEnough) {
    // ICU alone takes this Slovene line for Windows-1252.
    EXPECT_EQ(Detect({"\xC8"
                      "akal sem te pred \x9A"
                      "olo|vso no\xE8."}),
              "Windows-1250");
    // For this Russian line uchardet names a Macintosh code page and ICU a Hebrew one first,
    // neither on offer; ICU's next answer is right.
    EXPECT_EQ(Detect({"\xC5\xF9\xB8 \xEE\xE4\xE8\xED \xE4\xE5\xED\xFC, \xE8 \xEC\xFB "
                      "\xE4\xEE\xEC\xE0."}),
              "Windows-1251");
}

TEST(CodePageDetection, Utf8IsTakenOnlyWhenEveryPieceIsValid) {
    EXPECT_EQ(Detect({}), "UTF-8");
    EXPECT_EQ(Detect({"plain", ""}), "UTF-8");
    EXPECT_EQ(Detect({"\xC4\x8D"
                      "as",
                      "\xF0\x9F\x98\x80"}),
              "UTF-8");
    // One stray byte anywhere makes it an 8-bit file.
    EXPECT_NE(Detect({"\xC4\x8D"
                      "as",
                      "x\xE8"}),
              "UTF-8");
    EXPECT_NE(Detect({"\xED\xA0\x80"}), "UTF-8"); // an encoded surrogate
}

// A whole file's bytes at once: the same answers as its pieces one by one, a stray byte found
// anywhere, and a sample that stays bounded however much of the file is non-ASCII.
TEST(CodePageDetection, AWholeFileAtOnce) {
    auto detectText = [](const std::string& text) {
        CodePageDetector detector;
        detector.addText(text);
        return detector.result();
    };
    const std::string slovene = "{1}{2}\xC8" "akal sem te pred \x9A" "olo|vso no\xE8.\r\n";
    EXPECT_EQ(detectText(slovene), "Windows-1250");
    std::string utf8;
    for (int i = 0; i < 100000; ++i)
        utf8 += "{" + std::to_string(i) + "}{}\xC4\x8D" "as \xF0\x9F\x98\x80|x\r\n";
    EXPECT_EQ(detectText(utf8), "UTF-8");
    EXPECT_NE(detectText(utf8 + "{9}{9}x\xE8\r\n"), "UTF-8");
    // A sequence cut by a line end is no character.
    EXPECT_NE(detectText("{1}{2}\xC4\r\n\x8D"), "UTF-8");
    const std::string cyrillic = "{1}{2}\xC5\xF9\xB8 \xEE\xE4\xE8\xED \xE4\xE5\xED\xFC, \xE8 "
                                 "\xEC\xFB \xE4\xEE\xEC\xE0.\r\n";
    std::string many;
    while (many.size() < (8u << 20))
        many += cyrillic;
    EXPECT_EQ(detectText(many), "Windows-1251");
    // One line of eight megabytes without a line end.
    EXPECT_EQ(detectText(std::string(8u << 20, '\xE8')), detectText(std::string(1000, '\xE8')));
}

// ---------------------------------------------------------------------------------------------
// The window

QString fixture(const char* name) {
    return QString(LINTARO_FIXTURES "/codepage/") + name;
}

class CodePageTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
    }
    void apply() {
        dialogs.answers.push_back(MsgAnswer::Yes); // overwrite the destination, when asked
        click("Button3");
    }
    QString cell(SubtitleModel* model, int row, int column = 2) const {
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }
    void selectDestination(int row) {
        find<SubtitleView>("OutPrint")->selectRow(row);
        form->OutPrintClick();
    }
    QString editorText() const {
        return find<QTextEdit>("Besedilo")
            ->document()
            ->toRawText()
            .replace(QChar::ParagraphSeparator, u'\n');
    }
    QString automaticCaption() const { return action("EncodingAutomatic")->text(); }

    QTemporaryDir tmp;
};

// Only texts that quote typed or stored bytes are read in the code page: the program's own
// texts (a printer's name, the print system's answer) are UTF-8 whatever the file's code page.
TEST(CodePage, AnErrorReportReadsOnlyQuotedBytesInTheCodePage) {
    const ScopedCodePage page("Windows-1250");
    EXPECT_EQ(ErrorReportText(ConversionError("'\xE8' is not a valid integer value")),
              QString::fromUtf8("'\u010D' is not a valid integer value."));
    EXPECT_EQ(ErrorReportText(Error("Printer selected is not valid: B\xC3\xBCro")),
              QString::fromUtf8("Printer selected is not valid: B\u00FCro."));
    EXPECT_EQ(ErrorReportText(MathError("Floating point division by zero")),
              "Floating point division by zero.");
    EXPECT_EQ(ErrorReportText(Error("Why?")), "Why?.");
    EXPECT_EQ(ErrorReportText(Error("Done.")), "Done.");
}

TEST_F(CodePageTest, TheMenuStartsAutomaticBelowTheTilingAndAboveSpelling) {
    const auto* view = find<QMenu>("View1");
    const QList<QAction*> items = view->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_TRUE(items[items.size() - 4]->isSeparator());
    EXPECT_EQ(items[items.size() - 3], action("SourceCharacterEncoding1Action"));
    EXPECT_EQ(items[items.size() - 2], action("CharacterEncoding1Action"));
    EXPECT_EQ(items[items.size() - 2]->text(), "Character Encoding");
    EXPECT_EQ(items.back(), action("Spelling1Action"));

    const QList<QAction*> choices = find<QMenu>("CharacterEncoding1")->actions();
    ASSERT_EQ(choices.size(), 2 + OfferedCodePages().size());
    EXPECT_EQ(choices[0], action("EncodingAutomatic"));
    EXPECT_EQ(automaticCaption(), "Automatic (detected per file)");
    EXPECT_TRUE(choices[0]->isChecked());
    EXPECT_EQ(choices[2]->text(), "UTF-8");
    EXPECT_EQ(action("EncodingWindows1250")->text(), "Windows-1250");
    EXPECT_EQ(action("EncodingKOI8R")->text(), "KOI8-R");
    EXPECT_EQ(CurrentCodePage(), "UTF-8");
}

// Each file is detected as expected, its letters show in the cells and the editor, and Load,
// Apply, Save gives back its bytes.
TEST_F(CodePageTest, EachFileShowsItsLettersAndComesBackByteForByte) {
    struct Case {
        const char* file;
        const char* detected;
        int row;
        const char16_t* cell; // the row's text in the list
        const char16_t* editor;
    };
    const Case cases[] = {
        {"sl_windows1250.sub", "Windows-1250", 1, u"Čakal sem te pred šolo|vso noč.",
         u"Čakal sem te pred šolo\nvso noč."},
        {"ru_windows1251.sub", "Windows-1251", 4, u"Ещё один день, и мы дома.",
         u"Ещё один день, и мы дома."},
        {"fr_windows1252.sub", "Windows-1252", 5, u"Silence ! Quelqu'un arrive… « Ça va ? »",
         u"Silence ! Quelqu'un arrive… « Ça va ? »"},
        {"pl_iso88592.sub", "ISO-8859-2", 6, u"Zażółć gęślą jaźń.|Zapytaj ojca, on wie.",
         u"Zażółć gęślą jaźń.\nZapytaj ojca, on wie."},
        {"sl_utf8.sub", "UTF-8", 2, u"Žal mi je, a moram iti.", u"Žal mi je, a moram iti."},
        {"sl_utf8_bom.sub", "UTF-8", 2, u"Žal mi je, a moram iti.", u"Žal mi je, a moram iti."},
        {"ascii.sub", "UTF-8", 1, u"Where were you|all night?", u"Where were you\nall night?"},
        // Bytes no code page explains: undefined in Windows-1252 and no UTF-8.
        {"mixed.sub", "Windows-1252", 0,
         u"Tekst \xDC81\xDC8D\xDC8F\xDC90\xDC9D"
         u" te˜ko",
         u"Tekst \xDC81\xDC8D\xDC8F\xDC90\xDC9D"
         u" te˜ko"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs = {};
        load(fixture(c.file));
        ASSERT_EQ(CurrentCodePage(), c.detected);
        EXPECT_EQ(automaticCaption(), QString("Automatic: ") + c.detected);
        EXPECT_TRUE(action("EncodingAutomatic")->isChecked());
        EXPECT_EQ(U16(cell(form->inModel(), c.row)), c.cell);

        apply();
        selectDestination(c.row);
        EXPECT_EQ(U16(editorText()), c.editor);
        EXPECT_EQ(U16(cell(form->outModel(), c.row)), c.cell);

        const QString out = tmp.filePath(QString(c.file) + ".out.sub");
        save(out);
        // Text before the first brace, a byte-order mark included, is no part of any row.
        QByteArray expected = ReadBytes(fixture(c.file));
        if (expected.startsWith("\xEF\xBB\xBF")) expected.remove(0, 3);
        EXPECT_EQ(ReadBytes(out), expected);
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    }
}

TEST_F(CodePageTest, AChosenCodePageChangesWhatTheCellsShowAndNothingThatIsSaved) {
    load(fixture("sl_windows1250.sub"));
    apply();
    selectDestination(1);
    const auto before = destination();
    const QString zac = find<QLineEdit>("zac")->text();
    const bool modify = find<QPushButton>("Button5")->isEnabled();
    const bool add = find<QPushButton>("Button4")->isEnabled();

    chooseCodePage("Windows-1251");
    EXPECT_EQ(CurrentCodePage(), "Windows-1251");
    EXPECT_TRUE(action("EncodingWindows1251")->isChecked());
    EXPECT_FALSE(action("EncodingAutomatic")->isChecked());
    EXPECT_EQ(automaticCaption(), "Automatic: Windows-1250");
    // č (0xE8) reads as и, Č (0xC8) as И, š (0x9A) as љ: in the destination only. The editor
    // keeps the letters it holds.
    EXPECT_EQ(U16(cell(form->inModel(), 1)), u"Čakal sem te pred šolo|vso noč.");
    EXPECT_EQ(U16(cell(form->outModel(), 1)), u"Иakal sem te pred љolo|vso noи.");
    EXPECT_EQ(U16(editorText()), u"Čakal sem te pred šolo\nvso noč.");
    EXPECT_EQ(find<QLineEdit>("zac")->text(), zac);
    EXPECT_EQ(find<QPushButton>("Button5")->isEnabled(), modify) << "re-showing is no edit";
    EXPECT_EQ(find<QPushButton>("Button4")->isEnabled(), add);
    EXPECT_EQ(destination(), before);

    const QString out = tmp.filePath("override.sub");
    save(out);
    EXPECT_EQ(ReadBytes(out), ReadBytes(fixture("sl_windows1250.sub")));

    // The choice holds for the next file, until Automatic is chosen again.
    load(fixture("pl_iso88592.sub"));
    EXPECT_EQ(CurrentCodePage(), "Windows-1251");
    EXPECT_EQ(automaticCaption(), "Automatic: ISO-8859-2");
    action("EncodingAutomatic")->trigger();
    EXPECT_EQ(CurrentCodePage(), "ISO-8859-2");
    EXPECT_EQ(U16(cell(form->inModel(), 6)), u"Zażółć gęślą jaźń.|Zapytaj ojca, on wie.");
}

TEST_F(CodePageTest, TypedTextTheCodePageCannotHoldIsReportedAndChangesNothing) {
    load(fixture("sl_windows1250.sub"));
    apply();
    const auto before = destination();
    find<QLineEdit>("offsettext")->setText(QString::fromUtf8("1\u4E2D"));
    dialogs.messages.clear();
    apply(); // asks to overwrite the destination first
    ASSERT_EQ(dialogs.messages.size(), 2u) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(dialogs.messages[1].kind, MsgKind::Error);
    EXPECT_EQ(dialogs.messages[1].text,
              QString::fromUtf8("The character '\u4E2D' (U+4E2D) cannot be written in the code "
                                "page Windows-1250."));
    EXPECT_EQ(destination(), before);
}

// A framerate the code page cannot hold is no number: the box's own warning, the box reset, and
// the seconds field disabled, as for any other text that is not a framerate.
TEST_F(CodePageTest, AFramerateTheCodePageCannotHoldIsWarnedAboutLikeAnyBadFramerate) {
    chooseCodePage("Windows-1250");
    showActive();
    auto* src = find<QComboBox>("srcfr");
    find<QComboBox>("dstfr")->setEditText("25");
    src->setEditText(QString::fromUtf8("25\u4E2D"));
    src->setFocus();
    find("offsettext")->setFocus();
    ASSERT_EQ(dialogs.messages.size(), 1u) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(dialogs.messages[0].kind, MsgKind::Warning);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Source Subtitle Framerate Error:\rSorry, 25?"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(src->currentText(), "N/A");
    EXPECT_FALSE(find("secs")->isEnabled());
}

TEST_F(CodePageTest, AFileNameInAnErrorReportIsShownAsTheFileSystemSpellsIt) {
    load(fixture("sl_windows1250.sub"));
    ASSERT_EQ(CurrentCodePage(), "Windows-1250");
    const QString missing = tmp.filePath(QString::fromUtf8("ni\u010D.sub"));
    load(missing);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(missing))
        << dialogs.messages[0].text.toStdString();
}

TEST_F(CodePageTest, ALineThatDoesNotParseIsShownInTheFilesCodePage) {
    const QByteArray sentence = "\x8Ala sva v \x9Aolo in \xE8"
                                "akala \x9E"
                                "e dolgo. ";
    const QString shown = QString::fromUtf8("Šla sva v šolo in čakala že dolgo. ").repeated(5);
    const QString name = tmp.filePath("bad.sub");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{1}{2}ok\r\n" + sentence.repeated(5) + "\r\n");
    file.close();
    load(name);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains("Line text: " + shown.left(100) + "\r\r"))
        << dialogs.messages[0].text.toStdString();
}

TEST_F(CodePageTest, AHugeTextShowsABoundedPrefixMarkedAsCut) {
    const std::string huge = "\xE8" + std::string(3'000'000, 'a');
    setSource({{"1", "2", huge}, {"3", "4", "short"}});
    const QString shown = cell(form->inModel(), 0);
    EXPECT_LE(shown.size(), 10000);
    EXPECT_EQ(shown.back(), QChar(0x2026));
    EXPECT_EQ(cell(form->inModel(), 1), "short");
    EXPECT_EQ(source()[0].text, huge) << "the stored bytes stay whole";
}

// An error report quotes the whole text, a control character shown as its visible symbol: a NUL
// in a start frame, or the NULs between the letters of a UTF-16 file's rows, cut nothing off.
TEST_F(CodePageTest, AnErrorReportShowsEveryCharacterItQuotes) {
    struct Case {
        std::string start;
        QString shown;
    };
    const Case cases[] = {
        {std::string("1\0"
                     "2",
                     3),
         QString::fromUtf8("'1\u24002' is not a valid integer value.")},
        {std::string("\xff\xfe{\0"
                     "1\0}\0",
                     8),
         QString::fromUtf8("'\u00ff\u00fe{\u24001\u2400}\u2400' is not a valid integer value.")},
        {std::string("\x1b\t\x7f", 3),
         QString::fromUtf8("'\u241b\u2409\u2421' is not a valid integer value.")},
    };
    const ScopedCodePage page("Windows-1252");
    for (const Case& c : cases) {
        dialogs.messages.clear();
        setSource({{c.start, "50", "text"}});
        form->inModel()->setCodePage("Windows-1252"); // Apply carries it to the destination
        find<QPushButton>("Button3")->setEnabled(true);
        apply();
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.messages.back().text, c.shown);
    }
}

} // namespace
} // namespace lintaro
