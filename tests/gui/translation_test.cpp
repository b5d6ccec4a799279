// The program in Slovenian: the translation file is complete for the sources as they stand, the
// windows show its texts, every text fits its fixed-size control, and access keys are unique.
#include "about/about_form.h"
#include "document/errors.h"
#include "form_fixture.h"
#include "help/help_form.h"
#include "platform/command_line.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"
#include "platform/find_replace_dialog.h"
#include "platform/translations.h"
#include "tiskanje/print_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace lintaro {
namespace {

void ExpectCaptionsFit(TForm1* form, const std::vector<QWidget*>& windows);
void ExpectUniqueAccessKeys(TForm1* form, const std::vector<QWidget*>& windows);

// The language a translation file is for, from its name: "sl" for lintaro_sl.ts, "en" for
// plurals_en.ts.
QString FileLanguage(const QString& file) {
    return QFileInfo(file).completeBaseName().section(QLatin1Char('_'), -1);
}

// lupdate over the sources, as the update_translations target runs it, into a scratch copy of
// each translation: a message that is new (a text added without its translation), unfinished or
// no longer in the sources fails, and so does a translation that loses a place marker or leaves
// one of its language's forms of a counted message empty. The file of English forms holds the
// counted messages alone.
TEST(TranslationFiles, LupdateFindsNothingNewUnfinishedOrObsolete) {
    QStringList files = QStringLiteral(LINTARO_TS_FILES).split(QLatin1Char('|'));
    ASSERT_FALSE(files.isEmpty());
    files << QStringLiteral(LINTARO_PLURALS_TS_FILE);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const bool pluralsOnly = file == QLatin1String(LINTARO_PLURALS_TS_FILE);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString copy = scratch.filePath(QFileInfo(file).fileName());
        ASSERT_TRUE(QFile::copy(file, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        QStringList args = QStringLiteral(LINTARO_LUPDATE_OPTIONS).split(QLatin1Char('|'));
        if (pluralsOnly) args << QStringLiteral("-pluralonly");
        args << QStringLiteral("-recursive") << QStringLiteral(LINTARO_SOURCE_DIR "/src")
             << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(LINTARO_LUPDATE), args);
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QFile updated(copy);
        ASSERT_TRUE(updated.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&updated);
        QStringList bad;
        int messages = 0, counted = 0;
        QString language, context, source, type, text;
        QStringList forms;
        bool numerus = false, inTranslation = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("TS")) {
                    language = xml.attributes().value(QLatin1String("language")).toString();
                } else if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    numerus =
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                    forms.clear();
                    text.clear();
                } else if (name == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    type = xml.attributes().value(QLatin1String("type")).toString();
                    inTranslation = true;
                } else if (name == QLatin1String("numerusform")) {
                    forms << xml.readElementText();
                }
            } else if (xml.isCharacters() && inTranslation) {
                text += xml.text();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                inTranslation = false;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                ++messages;
                if (numerus) ++counted;
                if (!numerus) forms = QStringList{text};
                const QString where = QStringLiteral("[%1]: %2").arg(context, source);
                if (!type.isEmpty() || forms.isEmpty() || forms.contains(QString()))
                    bad << (type.isEmpty() ? QStringLiteral("empty ") : type + u' ') + where;
                // Every %1, %2... and %n of the source is kept, in each form.
                QStringList marks{QStringLiteral("%n")};
                for (int n = 1; n <= 9; ++n)
                    marks << QStringLiteral("%%1").arg(n);
                for (const QString& mark : marks)
                    for (const QString& form : forms)
                        if (source.contains(mark) && !form.contains(mark))
                            bad << QStringLiteral("lost %1 %2").arg(mark, where);
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // The file's language is the one its name gives: it chooses the forms of the counts.
        EXPECT_EQ(language.section(QLatin1Char('_'), 0, 0), FileLanguage(file));
        EXPECT_GT(counted, 0);
        if (pluralsOnly)
            EXPECT_EQ(counted, messages);
        else
            EXPECT_GT(messages, 100);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
    }
}

// Every translation in the folder is compiled in, each beside its file of Qt's texts for the same
// language if it has one.
TEST(TranslationFiles, EveryFileInTheFolderIsALanguageOfTheProgram) {
    const QDir folder(QStringLiteral(LINTARO_SOURCE_DIR "/i18n"));
    QStringList languages;
    for (const QString& file : folder.entryList({QStringLiteral("lintaro_*.ts")}, QDir::Files))
        languages << FileLanguage(file);
    languages.sort();
    QStringList compiled = ProgramLanguages();
    compiled.sort();
    EXPECT_EQ(compiled, languages);
    for (const QString& file : folder.entryList({QStringLiteral("qt_extra_*.po")}, QDir::Files)) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(languages.contains(FileLanguage(file)));
        QFile po(folder.filePath(file));
        ASSERT_TRUE(po.open(QIODevice::ReadOnly));
        const QString header = QString::fromUtf8(po.read(4096));
        EXPECT_TRUE(header.contains(QStringLiteral("\"X-Language: %1").arg(FileLanguage(file))));
    }
}

// A language the program is not translated into, for the cases that stay in English.
QString UntranslatedLanguage() {
    for (const char* language : {"fr", "it", "es", "pt", "nl", "ja", "fi"})
        if (!ProgramLanguages().contains(QLatin1String(language))) return QLatin1String(language);
    ADD_FAILURE() << "every candidate is translated";
    return {};
}

// The caption of a warning in one language, or in English for none.
QString WarningIn(const QString& language) {
    Translations translations;
    translations.install({language});
    return MsgCaption(MsgKind::Warning);
}

TEST(TranslationChoice, FirstLanguageWithATranslationElseEnglish) {
    EXPECT_TRUE(ProgramLanguages().contains(QStringLiteral("sl")));
    const QString none = UntranslatedLanguage();
    Translations translations;
    EXPECT_EQ(translations.install({none + QStringLiteral("_XX"), QStringLiteral("en")}),
              QString());
    EXPECT_EQ(MsgCaption(MsgKind::Warning), QStringLiteral("Warning"));
    EXPECT_EQ(translations.install({none, QStringLiteral("sl-SI")}), QStringLiteral("sl_SI"));
    EXPECT_EQ(MsgCaption(MsgKind::Warning), QStringLiteral("Opozorilo"));
    // Qt's own dialogs speak it too.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Odpri"));
    translations.remove();
    EXPECT_EQ(MsgCaption(MsgKind::Warning), QStringLiteral("Warning"));
}

TEST(TranslationChoice, TheCLocaleKeepsEnglish) {
    const QByteArray saved = qgetenv("LC_ALL");
    const bool wasSet = qEnvironmentVariableIsSet("LC_ALL");
    for (const char* c : {"C", "POSIX", "C.UTF-8"}) {
        qputenv("LC_ALL", c);
        EXPECT_TRUE(SystemUiLanguages().isEmpty()) << c;
    }
    if (wasSet)
        qputenv("LC_ALL", saved);
    else
        qunsetenv("LC_ALL");
}

// Start-up chooses the language from the environment as Qt reads it, also where the C library
// has none of the locales named: a child process of the tests runs start-up's choice with LOCPATH
// on an empty folder. Only C or POSIX, or nothing set, keeps English. Each language the program
// has is chosen by its own locale name, and after a language it has not.
TEST(TranslationChoice, TheEnvironmentChoosesWithoutTheSystemsLocales) {
    QTemporaryDir noLocales;
    ASSERT_TRUE(noLocales.isValid());
    struct Case {
        std::vector<std::pair<QString, QString>> env;
        QString installed;
        QString caption;
    };
    const QString none = UntranslatedLanguage();
    const QString noneLocale = QLocale(none).name() + QStringLiteral(".UTF-8");
    const QString opozorilo = QStringLiteral("Opozorilo");
    const QString warning = QStringLiteral("Warning");
    std::vector<Case> cases = {
        {{{"LANGUAGE", "sl"}, {"LANG", "sl_SI.UTF-8"}}, "sl", opozorilo},
        {{{"LC_MESSAGES", "sl_SI.UTF-8"}, {"LANG", "C.UTF-8"}}, "sl_SI", opozorilo},
        {{{"LC_ALL", "sl_SI"}, {"LANG", noneLocale}}, "sl_SI", opozorilo},
        {{{"LANGUAGE", "sl"}, {"LANG", "C"}}, "", warning},
        {{{"LANGUAGE", "sl"}, {"LANG", "C.UTF-8"}}, "", warning},
        {{{"LANGUAGE", "sl"}, {"LC_ALL", "POSIX"}, {"LANG", "sl_SI.UTF-8"}}, "", warning},
        {{{"LANGUAGE", "sl"}}, "", warning},
        {{}, "", warning},
        {{{"LANG", noneLocale}}, "", warning},
    };
    for (const QString& language : ProgramLanguages()) {
        const QString locale = QLocale(language).name();
        const QString caption = WarningIn(language);
        EXPECT_NE(caption, warning) << language.toStdString();
        cases.push_back({{{"LANG", locale + QStringLiteral(".UTF-8")}}, locale, caption});
        cases.push_back(
            {{{"LANGUAGE", none + u':' + language}, {"LANG", noneLocale}}, language, caption});
    }
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name == QLatin1String("LANGUAGE") || name == QLatin1String("LANG") ||
                name.startsWith(QLatin1String("LC_")))
                env.remove(name);
        env.insert(QStringLiteral("LOCPATH"), noLocales.path());
        QString trace;
        for (const auto& [name, value] : c.env) {
            env.insert(name, value);
            trace += QStringLiteral("%1=%2 ").arg(name, value);
        }
        SCOPED_TRACE(trace.toStdString());
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ui-language")});
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0].toStdString(), c.installed.toStdString());
        EXPECT_EQ(lines[1].toStdString(), c.caption.toStdString());
    }
}

class Slovenian : public FormTest {
protected:
    void SetUp() override {
        ASSERT_EQ(translations.install({QStringLiteral("sl")}), QStringLiteral("sl"));
        FormTest::SetUp();
    }
    void TearDown() override {
        FormTest::TearDown();
        translations.remove();
    }

    Translations translations;
};

// The program's windows created under one language's translation, as start-up creates them.
class WindowsIn {
public:
    explicit WindowsIn(const QString& language) {
        installed = translations.install({language});
        QLocale::setDefault(QLocale::c());
        windows = CreateWindows(dialogs);
    }
    ~WindowsIn() {
        delete windows.Form1;
        QLocale::setDefault(QLocale::system());
    }
    // Every window of the program, the find-and-replace dialog included.
    std::vector<QWidget*> all() const {
        return {windows.Form1, windows.PrintForm, windows.helpform, windows.aboutform,
                windows.Form1->findChild<FindReplaceDialog*>(QStringLiteral("zamenjaj"))};
    }

    Translations translations;
    QString installed;
    ScriptedDialogs dialogs;
    AppWindows windows{};
};

// What a user reads: the text without its access-key marks.
QString Shown(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int TextWidth(const QWidget* w, const QString& text) {
    return QFontMetrics(w->font()).horizontalAdvance(Shown(text));
}

// The width a label's text may take: up to the next control to its right on the same row, or
// the edge of its parent.
int LabelRoom(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    int right = parent->contentsRect().right() + 1;
    for (const QObject* o : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (!sibling || sibling == label || sibling->isHidden() || sibling->x() <= label->x())
            continue;
        const QRect g = sibling->geometry();
        if (g.top() < label->geometry().bottom() && g.bottom() > label->geometry().top())
            right = std::min(right, g.left());
    }
    return right - label->x();
}

// The width the style leaves for a control's caption.
int CaptionRoom(QWidget* w) {
    QStyle* style = w->style();
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (auto* push = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(push);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    }
    if (qobject_cast<QToolButton*>(w))
        return w->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->width() - 16; // title inset
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Its own width, and for a label sized to its text, the room up to its neighbour.
        const int own =
            label->contentsRect().width() - 2 * std::max(label->indent(), 0) - 2 * label->margin();
        return std::min(own, LabelRoom(label));
    }
    return w->width();
}

QString CaptionOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

TEST_F(Slovenian, WindowsShowTheTranslation) {
    struct Caption {
        QWidget* window;
        const char* name; // nullptr: the window itself
        const char* text;
    };
    const Caption captions[] = {
        {form, nullptr, "Lintaro – napredni urejevalnik podnapisov"},
        {form, "Panel5", "Izvorni podnapisi:"},
        {form, "Panel7", "Ciljni podnapisi:"},
        {form, "srcframe", "Hitrost sličic:"},
        {form, "Label1", "Izvorna hitrost"},
        {form, "GroupBox1", "Zamiki:"},
        {form, "Button3", "P&renesi v cilj ->"},
        {form, "Button1", "&Cilj v izvor <-"},
        {form, "Button7", "Skrij m&ožnosti"},
        {form, "newline", "Prelom ob ravnilu"},
        {form, "ct", "Kopiraj besedilo"},
        {form, "Button2", "Nov prelom"},
        {form, "Button8", "&Išči/zamenjaj"},
        {form, "Button5", "&Spremeni"},
        {form, "Button4", "Dod&aj"},
        {form, "Button6", "Iz&briši"},
        {form, "SpeedButton1", "Pisava seznamov"},
        {windows.PrintForm, nullptr, "Tiskanje podnapisov"},
        {windows.PrintForm, "src", "Izvorni podnapisi"},
        {windows.PrintForm, "zackonc", "Začetek/konec"},
        {windows.PrintForm, "Button3", "&Tiskalnik ..."},
        {windows.PrintForm, "Button1", "&Natisni"},
        {windows.PrintForm, "Button2", "&Zapri"},
        {windows.helpform, nullptr, "Pomoč za zamik in množitelj"},
        {windows.helpform, "Button1", "&Zapri"},
        {windows.aboutform, nullptr, "O avtorju Zivozirju Ovivaravu Iruzu"},
    };
    for (const Caption& c : captions) {
        QWidget* w = c.name ? c.window->findChild<QWidget*>(QLatin1String(c.name)) : c.window;
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(c.name ? CaptionOf(w) : w->windowTitle(), QString::fromUtf8(c.text)) << c.name;
    }
    const std::map<const char*, const char*> items = {
        {"File1Action", "&Datoteka"},
        {"LoadfromFile1", "&Naloži iz datoteke ..."},
        {"mmod", "&Spremeni trenutno vrstico"},
        {"CharacterEncoding1Action", "Kodiranje znakov"},
        {"EncodingAutomatic", "Samodejno (zaznano za vsako datoteko)"},
        {"About1", "&O programu ..."},
    };
    for (const auto& [name, text] : items)
        EXPECT_EQ(action(name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(form->inModel()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Besedilo"));
    EXPECT_TRUE(form->panelText(0).startsWith(QStringLiteral("Lintaro 1.0, napredni")));
    EXPECT_TRUE(Thelpform::HelpText().contains(QStringLiteral("\n Splošna pomoč\n")));
    EXPECT_TRUE(Taboutform::TitleLine().contains(QStringLiteral("Zivozir Ovivarav Iruzo")));

    // Messages, their captions and the error report.
    click("Button7");
    EXPECT_EQ(find<QPushButton>("Button7")->text(), QStringLiteral("Prikaži m&ožnosti"));
    EXPECT_EQ(MsgCaption(MsgKind::Confirmation), QStringLiteral("Potrditev"));
    EXPECT_EQ(ErrorReportText(ConversionError(
                  QT_TRANSLATE_NOOP("Error", "'%1' is not a valid integer value"), {"x%2"})),
              QStringLiteral("»x%2« ni veljavno celo število."));
    EXPECT_EQ(ErrorReportText(MathError(QT_TRANSLATE_NOOP("Error", "Frame value out of range"))),
              QStringLiteral("Vrednost sličice je zunaj dovoljenega obsega."));
    EXPECT_EQ(ErrorReportText(std::length_error("The subtitle list is too large")),
              QStringLiteral("Seznam podnapisov je prevelik."));
    dialogs.answers.push_back(MsgAnswer::No);
    action("OpenInputFileinNotepad1")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Opozorilo"));
    EXPECT_EQ(
        dialogs.messages[0].text,
        QStringLiteral("Nobena datoteka z izvornimi podnapisi ni odprta. Ali jo želite odpreti?"));
}

// The wordings a reader of the language corrected: a verb where one was missing, no unit after a
// clock time, the words the spelling texts use, a preposition that fits every replacement, the
// author's name in the case of its title, the lists' font, the desktop's own words.
TEST_F(Slovenian, ReviewedWordings) {
    const std::map<const char*, const char*> items = {
        {"FindMisspelling1", "Poišči naslednjo &napačno črkovano besedo"},
        {"SetSourceDestinationwindowFont1", "Pisava seznamov izvornih in ciljnih podnapisov ..."},
        {"mdel", "Iz&briši trenutno vrstico"},
        {"Exit1", "&Končaj"},
    };
    for (const auto& [name, text] : items)
        EXPECT_EQ(action(name)->text().toStdString(), text) << name;
    const auto form1 = [](const char* source) {
        return QCoreApplication::translate("TForm1", source);
    };
    const struct {
        QString shown;
        const char* expected;
    } texts[] = {
        {QCoreApplication::translate(
             "TForm1", "%n lines of Subtitle file: %1 successfully loaded in %2 seconds.", nullptr,
             20)
             .arg(QStringLiteral("a.sub"), QStringLiteral("0:00:01")),
         "Datoteka s podnapisi a.sub je uspešno naložena (20 vrstic, čas: 0:00:01)."},
        {QCoreApplication::translate(
             "TForm1", "%n lines of output was successfully generated in %1 seconds.", nullptr, 20)
             .arg(QStringLiteral("0:00:01")),
         "Ciljni podnapisi so uspešno ustvarjeni (20 vrstic, čas: 0:00:01)."},
        {form1("Subtitles Applyed back in %1 seconds.").arg(QStringLiteral("0:00:01")),
         "Podnapisi so preneseni nazaj (čas: 0:00:01)."},
        {form1("Replace command succesfully replaced '%1' with '%2' in line %3.")
             .arg(QStringLiteral("a"), QStringLiteral("sonce"))
             .arg(4),
         "Ukaz Zamenjaj je v vrstici 4 uspešno zamenjal »a« z besedilom »sonce«."},
        {form1("Select Source/Destination window Font..."),
         "Izberi pisavo seznamov izvornih in ciljnih podnapisov ..."},
        {form1("This is either not a Subtitle file or corrupted Subtitle file. File cannot be "
               "opened. Sorry.\n\nError occured in line: %1\nLine text: %2\n\nShuld I open the "
               "file in Notepad so you will be able to fix, save and reopen it?")
             .section(u'\n', 0, 0),
         "To ni datoteka s podnapisi ali pa je datoteka s podnapisi poškodovana. Datoteke žal ni "
         "mogoče odpreti."},
        {QCoreApplication::translate("lintaro::TPrintForm", "Print:"), "Natisni:"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.shown.toStdString(), t.expected);
    EXPECT_TRUE(Thelpform::HelpText().contains(
        QString::fromUtf8("Če so vam možnosti napoti, jih skrijte z gumbom »Skrij možnosti«")));

    // The desktop's description of the program says what it prints: either list.
    QFile metainfo(QStringLiteral(LINTARO_SOURCE_DIR
                                  "/resources/desktop/org.lintaro.Lintaro.metainfo.xml.in"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QString description = QString::fromUtf8(metainfo.readAll());
    EXPECT_TRUE(description.contains(QStringLiteral("print either list")));
    EXPECT_FALSE(description.contains(QString::fromUtf8("obeh seznamov")));
}

// The second reader's corrections: Redo as the desktop says it, the steps named as nouns, the
// command line's help, the ruler's keys, "Besedilo" for the editor and the print window's text,
// and Qt's texts that the program's own file gives.
TEST_F(Slovenian, SecondReviewsWordings) {
    const std::map<const char*, const char*> items = {
        {"mredo", "&Uveljavi"},
        {"LoadDestinationfromFile1", "Naloži &ciljne podnapise iz datoteke ..."},
    };
    for (const auto& [name, text] : items)
        EXPECT_EQ(action(name)->text().toStdString(), text) << name;
    // The editor's name is "Besedilo"; its caption has 24 pixels before the ruler, where only the
    // short word fits.
    EXPECT_EQ(find("Besedilo")->accessibleName(), QStringLiteral("Besedilo"));
    EXPECT_EQ(find<QLabel>("Label11")->text(), QStringLiteral("Tekst"));
    EXPECT_EQ(windows.PrintForm->findChild<QWidget*>(QStringLiteral("printtext"))
                  ->accessibleName()
                  .toStdString(),
              "Besedilo za tiskanje");
    const QString help = CommandLineHelp();
    EXPECT_TRUE(help.contains(QStringLiteral("vsako v svoji kodni tabeli"))) << help.toStdString();
    EXPECT_TRUE(
        help.contains(QStringLiteral("vse nadaljnje argumente obravnava kot imena datotek")))
        << help.toStdString();
    EXPECT_TRUE(Thelpform::HelpText().contains(QString::fromUtf8(
        "Home in End jo postavita na začetek oz. konec; Escape ali Enter konča premikanje.")));

    const std::map<const char*, const char*> steps = {
        {"Add", "Dodajanje"},
        {"Delete", "Brisanje"},
        {"Modify", "Sprememba"},
        {"Apply to Dest.", "Prenos v cilj"},
        {"Copy Dest to Src", "Prenos cilja v izvor"},
        {"Load Destination", "Nalaganje cilja"},
    };
    for (const auto& [step, noun] : steps)
        EXPECT_EQ(QCoreApplication::translate("TForm1", step).toStdString(), noun);
    // Through the menu: Delete, then Undo.
    setDestination(withTexts({"a", "b", "c"}));
    find<SubtitleView>("OutPrint")->selectRow(1);
    form->OutPrintClick();
    click("Button6");
    action("mundo")->trigger();
    EXPECT_EQ(form->panelText(0).toStdString(), "Razveljavljeno: Brisanje (vrstica 2).");
    emit find<QMenu>("Edit1")->aboutToShow();
    EXPECT_EQ(action("mredo")->text().toStdString(), "&Uveljavi: Brisanje");

    const struct {
        const char* context;
        const char* source;
        const char* translation;
    } qtTexts[] = {
        {"QCupsJobWidget", "Classified", "Klasificirano"},
        {"QPrintSettingsOutput", "Double Sided Printing", "Dvostransko tiskanje"},
        {"QPrintDialog", "Duplex Settings Conflicts", "Spor v nastavitvah dvostranskega tiskanja"},
        {"QFontDatabase", "Demi Bold", "Srednje krepko"},
        {"QPageSetupWidget", "in", "palcev"},
        {"QWidgetTextControl", "Copy &Link Location", "Skopiraj &mesto povezave"},
        {"QPlatformTheme", "Restore Defaults", "Obnovi privzete vrednosti"},
        {"QCupsPrinterSupport", "Authentication needed to use %1 on %2.",
         "Za uporabo tiskalnika %1 na strežniku %2 je potrebna overitev."},
    };
    for (const auto& t : qtTexts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source).toStdString(), t.translation);
}

// Slovenian counts in four forms: one, two, three and four, and the rest, by the last two
// digits. Saving 1, 2, 3 and 5 rows says so in each; the other counts through their texts.
TEST_F(Slovenian, CountsTakeTheirOwnForms) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("a.sub"));
    const struct {
        std::vector<SubtitleRow> rows;
        const char* status;
    } saves[] = {
        {withTexts({"a"}), "V datoteko %1 je uspešno shranjena 1 vrstica."},
        {withTexts({"a", "b"}), "V datoteko %1 sta uspešno shranjeni 2 vrstici."},
        {withTexts({"a", "b", "c"}), "V datoteko %1 so uspešno shranjene 3 vrstice."},
        {withTexts({"a", "b", "c", "d", "e"}), "V datoteko %1 je uspešno shranjenih 5 vrstic."},
    };
    for (const auto& c : saves) {
        setDestination(c.rows);
        save(file);
        EXPECT_EQ(form->panelText(0), QString::fromUtf8(c.status).arg(file));
    }

    const auto counted = [](const char* source, int n) {
        return QCoreApplication::translate("TForm1", source, nullptr, n).toStdString();
    };
    const struct {
        int n;
        const char* replaced;
        const char* undone;
    } counts[] = {
        {0, "Opravljenih je 0 zamenjav.", "Razveljavljeno: %1 (0 vrstic)."},
        {1, "Opravljena je 1 zamenjava.", "Razveljavljeno: %1 (1 vrstica)."},
        {2, "Opravljeni sta 2 zamenjavi.", "Razveljavljeno: %1 (2 vrstici)."},
        {4, "Opravljene so 4 zamenjave.", "Razveljavljeno: %1 (4 vrstice)."},
        {11, "Opravljenih je 11 zamenjav.", "Razveljavljeno: %1 (11 vrstic)."},
        {101, "Opravljena je 101 zamenjava.", "Razveljavljeno: %1 (101 vrstica)."},
        {102, "Opravljeni sta 102 zamenjavi.", "Razveljavljeno: %1 (102 vrstici)."},
        {103, "Opravljene so 103 zamenjave.", "Razveljavljeno: %1 (103 vrstice)."},
        {111, "Opravljenih je 111 zamenjav.", "Razveljavljeno: %1 (111 vrstic)."},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(counted("%n replacements has been made.", c.n), c.replaced);
        EXPECT_EQ(QCoreApplication::translate("TForm1", "Undone: %1 (%2 rows).", nullptr, c.n)
                      .arg(QStringLiteral("%1"), QString::number(c.n))
                      .toStdString(),
                  c.undone);
    }
}

// Under the C locale the texts that count read as they always have: "1 replacements", and
// "1 row" beside "2 rows" after Undo, from the English forms installed whatever the language.
TEST(Counting, EnglishTextsStayAsTheyWere) {
    const auto counted = [](const char* source, int n) {
        return QCoreApplication::translate("TForm1", source, nullptr, n).toStdString();
    };
    for (const int n : {0, 1, 2, 21}) {
        SCOPED_TRACE(n);
        const std::string number = std::to_string(n);
        EXPECT_EQ(counted("%n replacements has been made.", n),
                  number + " replacements has been made.");
        EXPECT_EQ(counted("Replace All command made %n replacements.", n),
                  "Replace All command made " + number + " replacements.");
        EXPECT_EQ(counted("%n lines were successfully saved to file: %1.", n),
                  number + " lines were successfully saved to file: %1.");
        EXPECT_EQ(counted("Undone: %1 (%2 rows).", n),
                  n == 1 ? "Undone: %1 (%2 row)." : "Undone: %1 (%2 rows).");
        EXPECT_EQ(counted("Redone: %1 (%2 rows).", n),
                  n == 1 ? "Redone: %1 (%2 row)." : "Redone: %1 (%2 rows).");
    }
}

// Hears each of the program's texts that no translation answered. Installed before a language's
// translation, it is asked after it; Qt's own texts (contexts "Q...") are another test's.
class UnansweredTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source && *source && context && context[0] != 'Q')
            missed << QStringLiteral("[%1] %2").arg(QLatin1String(context),
                                                    QString::fromUtf8(source));
        return {};
    }
    mutable QStringList missed;
};

// Every text of the windows, their menus, the help and about texts and the command line's, in
// each language, comes from its translation.
TEST(EveryTranslation, WindowsShowNoUntranslatedText) {
    for (const QString& language : ProgramLanguages()) {
        SCOPED_TRACE(language.toStdString());
        UnansweredTexts unanswered;
        QCoreApplication::installTranslator(&unanswered);
        {
            const WindowsIn w(language);
            ASSERT_EQ(w.installed, language);
            static_cast<void>(Thelpform::HelpText());
            static_cast<void>(Taboutform::TitleLine());
            static_cast<void>(CommandLineHelp());
            static_cast<void>(CommandLineUsage());
            for (QMenu* menu : w.windows.Form1->findChildren<QMenu*>())
                emit menu->aboutToShow();
            auto* options = w.windows.Form1->findChild<QPushButton*>(QStringLiteral("Button7"));
            options->click();
            options->click();
        }
        QCoreApplication::removeTranslator(&unanswered);
        unanswered.missed.removeDuplicates();
        EXPECT_TRUE(unanswered.missed.isEmpty())
            << unanswered.missed.join(QLatin1Char('\n')).toStdString();
    }
}

// The desktop's entry and the software centre's description in each language.
TEST(EveryTranslation, DesktopEntryAndMetainfoSpeakIt) {
    QFile entryFile(
        QStringLiteral(LINTARO_SOURCE_DIR "/resources/desktop/org.lintaro.Lintaro.desktop.in"));
    ASSERT_TRUE(entryFile.open(QIODevice::ReadOnly));
    const QStringList entry = QString::fromUtf8(entryFile.readAll()).split(u'\n');
    QFile metainfo(QStringLiteral(LINTARO_SOURCE_DIR
                                  "/resources/desktop/org.lintaro.Lintaro.metainfo.xml.in"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    // The texts of the metainfo, by language ("" for English), as element names.
    std::map<QString, QStringList> described;
    QXmlStreamReader xml(&metainfo);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        if (name != QLatin1String("summary") && name != QLatin1String("p") &&
            name != QLatin1String("li"))
            continue;
        const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (!xml.readElementText().trimmed().isEmpty()) described[language] << name;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_FALSE(described[QString()].isEmpty());
    for (const QString& language : ProgramLanguages()) {
        SCOPED_TRACE(language.toStdString());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QString prefix = QStringLiteral("%1[%2]=").arg(QLatin1String(key), language);
            const auto line = std::find_if(entry.begin(), entry.end(),
                                           [&](const QString& l) { return l.startsWith(prefix); });
            EXPECT_TRUE(line != entry.end() && line->size() > prefix.size()) << key;
        }
        EXPECT_EQ(described[language], described[QString()]);
    }
}

TEST(EveryTranslation, EveryCaptionFitsItsControl) {
    const QStringList languages = ProgramLanguages();
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const WindowsIn w(language);
        ASSERT_EQ(w.installed, language);
        ExpectCaptionsFit(w.windows.Form1, w.all());
    }
}

void ExpectCaptionsFit(TForm1* form, const std::vector<QWidget*>& windows) {
    QStringList cut;
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        // A layout sizes the find dialog to its texts; the fixed windows are checked control by
        // control.
        if (qobject_cast<FindReplaceDialog*>(window)) continue;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            if (w->objectName().startsWith(QLatin1String("statusPanel"))) continue; // below
            if (w->inherits("QAbstractSpinBox") || w->inherits("QLineEdit")) continue;
            const QString caption = CaptionOf(w);
            if (caption.isEmpty() || w->inherits("QMenu")) continue;
            const int width = TextWidth(w, caption);
            const int room = CaptionRoom(w);
            if (width > room)
                cut << QStringLiteral("%1/%2 '%3': %4 > %5")
                           .arg(window->objectName(), w->objectName(), caption)
                           .arg(width)
                           .arg(room);
        }
    }
    // The status bar's panels with a long message, a source row and a destination row number.
    const auto panel = [form](int i) {
        return form->findChild<QLabel*>(QStringLiteral("statusPanel%1").arg(i));
    };
    const QString rowTexts[3] = {form->panelText(0), TForm1::tr("SLine=%1").arg(99999),
                                 TForm1::tr("DLine=%1").arg(9999)};
    for (int i = 0; i < 3; ++i)
        if (TextWidth(panel(i), rowTexts[i]) > panel(i)->contentsRect().width())
            cut << QStringLiteral("status panel %1 '%2'").arg(i).arg(rowTexts[i]);
    // The menu bar shows every menu, and the lists every column's title.
    auto* bar = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    if (bar->sizeHint().width() > form->width()) cut << QStringLiteral("menu bar");
    auto* list = form->findChild<QTreeView*>(QStringLiteral("InPrint"));
    for (int column = 0; column < 2; ++column) {
        const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
        if (TextWidth(list->header(), title) + 8 > list->header()->sectionSize(column))
            cut << QStringLiteral("column '%1'").arg(title);
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The letter after a single "&", lower case; none for a text without one.
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Names each access key that more than one of the texts uses.
QStringList Clashes(const QString& where, const QList<QPair<QString, QString>>& texts) {
    std::map<QChar, QString> owner;
    QStringList clashes;
    for (const auto& [name, text] : texts) {
        const QChar key = AccessKey(text);
        if (key.isNull()) continue;
        if (owner.count(key))
            clashes << QStringLiteral("%1: '%2' in %3 and %4").arg(where, key, owner[key], name);
        else
            owner[key] = name;
    }
    return clashes;
}

// The English texts of the sources too: "en" has no translation, and the windows keep them.
TEST(EveryTranslation, AccessKeysAreUniqueInEachMenuAndWindow) {
    for (const QString& language : QStringList{QStringLiteral("en")} + ProgramLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const WindowsIn w(language);
        ASSERT_EQ(w.installed, language == QLatin1String("en") ? QString() : language);
        ExpectUniqueAccessKeys(w.windows.Form1, w.all());
    }
}

void ExpectUniqueAccessKeys(TForm1* form, const std::vector<QWidget*>& windows) {
    QStringList clashes;
    for (QWidget* window : windows) {
        QList<QPair<QString, QString>> texts;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window) continue;
            if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                texts.append({w->objectName(), label->text()});
            else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w))
                texts.append({w->objectName(), CaptionOf(w)});
        }
        if (window == form)
            for (QAction* menu : form->findChild<QMenuBar*>()->actions())
                texts.append({menu->objectName(), menu->text()});
        clashes << Clashes(window->objectName(), texts);
    }
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        QList<QPair<QString, QString>> texts;
        for (QAction* a : menu->actions())
            texts.append({a->objectName(), a->text()});
        clashes << Clashes(menu->objectName(), texts);
    }
    clashes << Clashes(QStringLiteral("message box"), {{"Yes", Dialogs::tr("&Yes")},
                                                       {"No", Dialogs::tr("&No")},
                                                       {"OK", Dialogs::tr("OK")},
                                                       {"Cancel", Dialogs::tr("Cancel")}});
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace lintaro
