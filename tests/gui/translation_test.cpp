// The program in Slovenian: the translation file is complete for the sources as they stand, the
// windows show its texts, every text fits its fixed-size control, and access keys are unique.
#include "about/about_form.h"
#include "document/errors.h"
#include "form_fixture.h"
#include "help/help_form.h"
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
#include <QXmlStreamReader>

#include <map>
#include <stdexcept>

namespace lintaro {
namespace {

void ExpectCaptionsFit(TForm1* form, const std::vector<QWidget*>& windows);
void ExpectUniqueAccessKeys(TForm1* form, const std::vector<QWidget*>& windows);

// lupdate over the sources, as the update_translations target runs it, into a scratch copy of
// each translation: a message that is new (a text added without its translation), unfinished or
// no longer in the sources fails.
TEST(TranslationFiles, LupdateFindsNothingNewUnfinishedOrObsolete) {
    const QStringList files = QStringLiteral(LINTARO_TS_FILES).split(QLatin1Char('|'));
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString copy = scratch.filePath(QFileInfo(file).fileName());
        ASSERT_TRUE(QFile::copy(file, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        QStringList args = QStringLiteral(LINTARO_LUPDATE_OPTIONS).split(QLatin1Char('|'));
        args << QStringLiteral("-recursive") << QStringLiteral(LINTARO_SOURCE_DIR "/src")
             << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(LINTARO_LUPDATE), args);
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QFile updated(copy);
        ASSERT_TRUE(updated.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&updated);
        QStringList bad;
        int messages = 0;
        QString context, source, type, translation;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    type = xml.attributes().value(QLatin1String("type")).toString();
                    translation = xml.readElementText();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                ++messages;
                if (!type.isEmpty() || translation.isEmpty())
                    bad << QStringLiteral("%1 [%2]: %3")
                               .arg(type.isEmpty() ? QStringLiteral("empty") : type, context,
                                    source);
                // Every %1, %2... of the source is kept.
                for (int n = 1; n <= 9; ++n) {
                    const QString mark = QStringLiteral("%%1").arg(n);
                    if (source.contains(mark) && !translation.contains(mark))
                        bad << QStringLiteral("lost %1 [%2]: %3").arg(mark, context, source);
                }
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 100);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(TranslationChoice, FirstLanguageWithATranslationElseEnglish) {
    EXPECT_TRUE(ProgramLanguages().contains(QStringLiteral("sl")));
    Translations translations;
    EXPECT_EQ(translations.install({QStringLiteral("de_DE"), QStringLiteral("en")}), QString());
    EXPECT_EQ(MsgCaption(MsgKind::Warning), QStringLiteral("Warning"));
    EXPECT_EQ(translations.install({QStringLiteral("de"), QStringLiteral("sl-SI")}),
              QStringLiteral("sl_SI"));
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
// on an empty folder. Only C or POSIX, or nothing set, keeps English.
TEST(TranslationChoice, TheEnvironmentChoosesWithoutTheSystemsLocales) {
    QTemporaryDir noLocales;
    ASSERT_TRUE(noLocales.isValid());
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        const char* installed;
        const char* caption;
    };
    const Case cases[] = {
        {{{"LANGUAGE", "sl"}, {"LANG", "sl_SI.UTF-8"}}, "sl", "Opozorilo"},
        {{{"LANG", "sl_SI.UTF-8"}}, "sl_SI", "Opozorilo"},
        {{{"LC_MESSAGES", "sl_SI.UTF-8"}, {"LANG", "C.UTF-8"}}, "sl_SI", "Opozorilo"},
        {{{"LC_ALL", "sl_SI"}, {"LANG", "de_DE.UTF-8"}}, "sl_SI", "Opozorilo"},
        {{{"LANGUAGE", "de:sl"}, {"LANG", "de_DE.UTF-8"}}, "sl", "Opozorilo"},
        {{{"LANGUAGE", "sl"}, {"LANG", "C"}}, "", "Warning"},
        {{{"LANGUAGE", "sl"}, {"LANG", "C.UTF-8"}}, "", "Warning"},
        {{{"LANGUAGE", "sl"}, {"LC_ALL", "POSIX"}, {"LANG", "sl_SI.UTF-8"}}, "", "Warning"},
        {{{"LANGUAGE", "sl"}}, "", "Warning"},
        {{}, "", "Warning"},
        {{{"LANG", "de_DE.UTF-8"}}, "", "Warning"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name == QLatin1String("LANGUAGE") || name == QLatin1String("LANG") ||
                name.startsWith(QLatin1String("LC_")))
                env.remove(name);
        env.insert(QStringLiteral("LOCPATH"), noLocales.path());
        QString trace;
        for (const auto& [name, value] : c.env) {
            env.insert(QLatin1String(name), QLatin1String(value));
            trace += QStringLiteral("%1=%2 ").arg(QLatin1String(name), QLatin1String(value));
        }
        SCOPED_TRACE(trace.toStdString());
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ui-language")});
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0].toStdString(), c.installed);
        EXPECT_EQ(lines[1].toStdString(), c.caption);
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
        {form1("%1 lines of Subtitle file: %2 successfully loaded in %3 seconds.")
             .arg(20)
             .arg(QStringLiteral("a.sub"), QStringLiteral("0:00:01")),
         "Datoteka s podnapisi a.sub je uspešno naložena (vrstic: 20, čas: 0:00:01)."},
        {form1("%1 lines of output was successfully generated in %2 seconds.")
             .arg(20)
             .arg(QStringLiteral("0:00:01")),
         "Ciljni podnapisi so uspešno ustvarjeni (vrstic: 20, čas: 0:00:01)."},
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
