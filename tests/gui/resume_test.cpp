// Resuming a translation: Load Destination beside Load, each list in its own code page, the
// command line's reading, and files dropped on the window.
#include "form_fixture.h"
#include "platform/byte_text.h"
#include "platform/command_line.h"

#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

namespace lintaro {
namespace {

QString fixture(const char* name) {
    return QString(LINTARO_FIXTURES "/") + name;
}

std::u16string U16(const QString& s) {
    return s.toStdU16String();
}

QRegularExpression destinationStatus(int lines, const QString& name) {
    return QRegularExpression(
        "^" + QString::number(lines) +
        " lines of Destination Subtitle file: " + QRegularExpression::escape(name) +
        " successfully loaded in \\d+:\\d\\d:\\d\\d seconds\\.$");
}

class ResumeTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
    }
    void apply() {
        dialogs.answers.push_back(MsgAnswer::Yes);
        click("Button3");
    }
    QString cell(SubtitleModel* model, int row, int column = 2) const {
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }
    // A copy of a fixture in the scratch folder, to be written back.
    QString copy(const char* name, const QString& as) {
        const QString path = tmp.filePath(as);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(fixture(name), path));
        return path;
    }
    QTemporaryDir tmp;
};

// Each pair of files: both lists hold their own file's rows and show its letters, the caption
// and the status name both, and Save after an edit writes the destination's bytes back with
// only the edited row changed, in the destination's code page.
TEST_F(ResumeTest, EachListShowsItsOwnFileAndSaveWritesTheTranslationBack) {
    struct Case {
        const char* source;
        const char* destination;
        const char* sourcePage;
        const char* destinationPage;
        const char16_t* sourceCell; // row 1
        const char16_t* destinationCell;
        const char16_t* typed;  // typed into row 1 of the destination
        const char* typedBytes; // how the destination's code page stores it
    };
    const Case cases[] = {
        {"codepage/ascii.sub", "codepage/sl_utf8.sub", "UTF-8", "UTF-8",
         u"Where were you|all night?", u"Čakal sem te pred šolo|vso noč.", u"Čakal sem|žal",
         "\xC4\x8C"
         "akal sem|\xC5\xBE"
         "al"},
        {"codepage/fr_windows1252.sub", "codepage/sl_windows1250.sub", "Windows-1252",
         "Windows-1250", u"Je t'ai attendu devant l'école.|Tu n'es pas venu.",
         u"Čakal sem te pred šolo|vso noč.", u"Čakal sem|žal",
         "\xC8"
         "akal sem|\x9E"
         "al"},
        {"codepage/ru_windows1251.sub", "codepage/sl_utf8.sub", "Windows-1251", "UTF-8",
         u"Я ждал тебя у школы.|Ты не пришёл.", u"Čakal sem te pred šolo|vso noč.",
         u"Čakal sem|žal",
         "\xC4\x8C"
         "akal sem|\xC5\xBE"
         "al"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        dialogs = {};
        const QString source = fixture(c.source);
        const QString target = copy(c.destination, "translation.sub");
        load(source);
        const auto sourceRows = this->source();
        loadDestination(target);

        EXPECT_EQ(this->source(), sourceRows);
        EXPECT_EQ(destination().size(), 7u);
        EXPECT_EQ(U16(cell(form->inModel(), 1)), c.sourceCell);
        EXPECT_EQ(U16(cell(form->outModel(), 1)), c.destinationCell);
        EXPECT_EQ(form->inModel()->codePage(), c.sourcePage);
        EXPECT_EQ(form->outModel()->codePage(), c.destinationPage);
        EXPECT_EQ(CurrentCodePage(), c.destinationPage);
        EXPECT_EQ(action("EncodingAutomatic")->text(), QString("Automatic: ") + c.destinationPage);
        EXPECT_EQ(form->windowTitle(), "Lintaro [" + source + "] -> [" + target + "]");
        EXPECT_TRUE(destinationStatus(7, target).match(form->panelText(0)).hasMatch())
            << form->panelText(0).toStdString();
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
        EXPECT_EQ(dialogs.openRequests.back().title, "Open Destination Subtitle File");

        // Edit row 1 and save: the dialog starts at the destination's own file.
        find<SubtitleView>("OutPrint")->selectRow(1);
        form->OutPrintClick();
        find<QTextEdit>("Besedilo")->setPlainText(QString::fromStdU16String(c.typed));
        click("Button5");
        QByteArray expected = ReadBytes(target);
        const QByteArray before = ReadBytes(target);
        save(target);
        ASSERT_FALSE(dialogs.saveRequests.empty());
        EXPECT_EQ(dialogs.saveRequests.back().fileName, target);
        const QByteArray oldLine = before.split('\n').at(1);
        expected.replace(oldLine, QByteArray("{85}{135}") + c.typedBytes + '\r');
        EXPECT_EQ(ReadBytes(target), expected);
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    }
}

// A destination that does not parse changes nothing and offers the editor; a missing one changes
// nothing but reports it.
TEST_F(ResumeTest, AFailedDestinationLeavesTheSourceAsItWas) {
    const QString source = fixture("codepage/fr_windows1252.sub");
    load(source);
    apply();
    const auto sourceRows = this->source();
    const bool apply3 = find<QPushButton>("Button3")->isEnabled();
    const bool copy1 = find<QPushButton>("Button1")->isEnabled();
    const auto applied = destination();
    const QString appliedTitle = form->windowTitle();

    const QString bad = fixture("files/bad_third_line.sub");
    dialogs.answers.push_back(MsgAnswer::Yes);
    loadDestination(bad);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MsgKind::Error);
    EXPECT_TRUE(
        dialogs.messages[0].text.contains("Error occured in line: 3\rLine text: {10} Hello"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.editorStarts, std::vector<QString>{bad});
    EXPECT_EQ(this->source(), sourceRows);
    EXPECT_EQ(destination(), applied);
    EXPECT_EQ(form->windowTitle(), appliedTitle);
    EXPECT_EQ(find<QPushButton>("Button3")->isEnabled(), apply3);
    EXPECT_EQ(find<QPushButton>("Button1")->isEnabled(), copy1);

    // A missing file: reported, and the lists, the caption and the status stay.
    apply();
    dialogs.messages.clear();
    const auto destinationRows = destination();
    const QString title = form->windowTitle();
    const QString status = form->panelText(0);
    const QString missing = tmp.filePath("missing.sub");
    loadDestination(missing);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].errorReport);
    EXPECT_TRUE(dialogs.messages[0].text.contains(missing));
    EXPECT_EQ(this->source(), sourceRows);
    EXPECT_EQ(destination(), destinationRows);
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_EQ(form->panelText(0), status);
    // The destination's dialog keeps its own folder and filter; Load's is untouched.
    loadDestination(missing, 2);
    EXPECT_EQ(dialogs.openRequests.back().fileName, missing);
    EXPECT_EQ(form->openDestinationDialogState().filterIndex, 2);
    load(source);
    EXPECT_EQ(dialogs.openRequests.back().fileName, source);
    EXPECT_EQ(dialogs.openRequests.back().filterIndex, 0);
}

// Load Destination is one step of the history: Undo gives back the destination's rows, letters,
// caption and save file as they were, Redo the loaded file; Apply undone gives the loaded file
// back in its own code page.
TEST_F(ResumeTest, LoadDestinationAndApplyAreUndoneWithTheirCodePages) {
    const QString source = fixture("codepage/fr_windows1252.sub");
    const QString target = copy("codepage/sl_windows1250.sub", "translation.sub");
    load(source);
    apply();
    const auto applied = destination();
    const QString appliedCell = cell(form->outModel(), 1);
    const QString title = form->windowTitle();

    loadDestination(target);
    const auto loaded = destination();
    ASSERT_NE(loaded, applied);
    EXPECT_EQ(action("mundo")->text(), "&Undo Load Destination");

    action("mundo")->trigger();
    EXPECT_EQ(destination(), applied);
    EXPECT_EQ(cell(form->outModel(), 1), appliedCell);
    EXPECT_EQ(form->outModel()->codePage(), "Windows-1252");
    EXPECT_EQ(CurrentCodePage(), "Windows-1252");
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_EQ(action("mredo")->text(), "&Redo Load Destination");

    action("mredo")->trigger();
    EXPECT_EQ(destination(), loaded);
    EXPECT_EQ(U16(cell(form->outModel(), 1)), u"Čakal sem te pred šolo|vso noč.");
    EXPECT_EQ(CurrentCodePage(), "Windows-1250");
    EXPECT_EQ(form->windowTitle(), "Lintaro [" + source + "] -> [" + target + "]");

    // Apply over the translation, then Undo: the translation in its own letters again, and Save
    // starts at its file.
    apply();
    EXPECT_EQ(CurrentCodePage(), "Windows-1252");
    action("mundo")->trigger();
    EXPECT_EQ(destination(), loaded);
    EXPECT_EQ(U16(cell(form->outModel(), 1)), u"Čakal sem te pred šolo|vso noč.");
    EXPECT_EQ(CurrentCodePage(), "Windows-1250");
    const QByteArray bytes = ReadBytes(target);
    save(target);
    ASSERT_FALSE(dialogs.saveRequests.empty());
    EXPECT_EQ(dialogs.saveRequests.back().fileName, target);
    EXPECT_EQ(ReadBytes(target), bytes);

    // Load is a step of its own.
    load(source);
    EXPECT_EQ(action("mundo")->text(), "&Undo Load");
}

// Apply and Copy Dest to Src carry the code page with the rows; the menu acts on the destination
// and the source keeps its own file's code page; typed text is encoded in the destination's.
TEST_F(ResumeTest, TheCodePageTravelsWithTheRows) {
    load(fixture("codepage/fr_windows1252.sub"));
    loadDestination(fixture("codepage/sl_windows1250.sub"));

    chooseCodePage("ISO-8859-2");
    EXPECT_EQ(form->outModel()->codePage(), "ISO-8859-2");
    EXPECT_TRUE(action("EncodingISO88592")->isChecked());
    EXPECT_EQ(form->inModel()->codePage(), "Windows-1252");
    EXPECT_EQ(U16(cell(form->inModel(), 1)), u"Je t'ai attendu devant l'école.|Tu n'es pas venu.");
    chooseCodePage("Windows-1250");

    dialogs.answers.push_back(MsgAnswer::Yes);
    form->Button1Click(); // Copy Dest to Src
    EXPECT_EQ(form->inModel()->codePage(), "Windows-1250");
    EXPECT_EQ(U16(cell(form->inModel(), 1)), u"Čakal sem te pred šolo|vso noč.");

    load(fixture("codepage/ru_windows1251.sub"));
    action("EncodingAutomatic")->trigger();
    loadDestination(fixture("codepage/sl_utf8.sub"));
    apply();
    EXPECT_EQ(form->outModel()->codePage(), "Windows-1251");
    EXPECT_EQ(CurrentCodePage(), "Windows-1251");
    EXPECT_EQ(U16(cell(form->outModel(), 1)), u"Я ждал тебя у школы.|Ты не пришёл.");
    EXPECT_TRUE(action("EncodingAutomatic")->isChecked());
    EXPECT_EQ(action("EncodingAutomatic")->text(), "Automatic: Windows-1251");

    // Typed into the destination in its code page: Cyrillic is stored as Windows-1251 bytes.
    find<SubtitleView>("OutPrint")->selectRow(0);
    form->OutPrintClick();
    find<QTextEdit>("Besedilo")->setPlainText(QString::fromUtf8("Где"));
    click("Button5");
    EXPECT_EQ(destination().at(0).text, "\xC3\xE4\xE5");
}

// ---------------------------------------------------------------------------------------------
// The command line

TEST(CommandLineTest, ReadsOptionsAndFiles) {
    using Kind = CommandLine::Kind;
    struct Case {
        QStringList arguments;
        Kind kind;
        QStringList files;
        QString error;
    };
    const Case cases[] = {
        {{}, Kind::Run, {}, {}},
        {{"a.sub"}, Kind::Run, {"a.sub"}, {}},
        {{"a.sub", "b.sub"}, Kind::Run, {"a.sub", "b.sub"}, {}},
        {{"--", "-a.sub", "--help"}, Kind::Run, {"-a.sub", "--help"}, {}},
        {{"-", "a"}, Kind::Run, {"-", "a"}, {}},
        {{"--help"}, Kind::Help, {}, {}},
        {{"a.sub", "--version"}, Kind::Version, {"a.sub"}, {}},
        {{"--helpme"}, Kind::Error, {}, "lintaro: unknown option '--helpme'"},
        {{"a", "b", "c"},
         Kind::Error,
         {"a", "b", "c"},
         "lintaro: too many files: 'c' (at most a source and a destination)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.kind, c.kind);
        if (c.kind == Kind::Error)
            EXPECT_EQ(CommandLineError(line), c.error);
        else
            EXPECT_EQ(line.files, c.files);
    }
}

// A file name given in bytes that are no UTF-8 opens the file those bytes name.
TEST_F(ResumeTest, AFileNameInAnyBytesOpens) {
    const std::string name = tmp.path().toStdString() + "/prevod\xE8\xFF.sub";
    ASSERT_TRUE(QFile::copy(fixture("codepage/sl_windows1250.sub"), tmp.filePath("x.sub")));
    ASSERT_EQ(std::rename(tmp.filePath("x.sub").toLocal8Bit().constData(), name.c_str()), 0);
    form->openFiles({fixture("codepage/ascii.sub"), ArgumentToFileName(name)});
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(destination().size(), 7u);
    EXPECT_EQ(source().size(), 3u);
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

class DropTest : public ResumeTest {
protected:
    // Drags the data over a widget at its centre and drops it there when the drag is taken;
    // returns whether it was.
    bool drop(QWidget* on, QMimeData* data) {
        const QPointF at = QRectF(on->rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(on, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(on, &move);
        if (enter.isAccepted() != move.isAccepted()) ADD_FAILURE() << "enter and move differ";
        if (!move.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(on, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        EXPECT_EQ(dropped.dropAction(), Qt::CopyAction) << "a file is never moved";
        QCoreApplication::processEvents();
        return true;
    }
    static QMimeData* files(const QStringList& names) {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& n : names)
            urls << QUrl::fromLocalFile(n);
        data->setUrls(urls);
        return data;
    }
    QWidget* viewport(const char* list) { return find<SubtitleView>(list)->viewport(); }
};

TEST_F(DropTest, OneFileOnEachListAndTwoFilesAnywhere) {
    const QString original = fixture("codepage/fr_windows1252.sub");
    const QString translation = fixture("codepage/sl_windows1250.sub");
    std::unique_ptr<QMimeData> one(files({original}));
    ASSERT_TRUE(drop(viewport("InPrint"), one.get()));
    EXPECT_EQ(source().size(), 7u);
    EXPECT_EQ(form->windowTitle(), "Lintaro [" + original + "]");

    std::unique_ptr<QMimeData> other(files({translation}));
    ASSERT_TRUE(drop(viewport("OutPrint"), other.get()));
    EXPECT_EQ(form->outModel()->codePage(), "Windows-1250");
    EXPECT_EQ(form->inModel()->codePage(), "Windows-1252");
    EXPECT_EQ(form->windowTitle(), "Lintaro [" + original + "] -> [" + translation + "]");

    // One file anywhere but the destination is Load: the destination empties.
    ASSERT_TRUE(drop(find<QLineEdit>("zac"), other.get()));
    EXPECT_EQ(form->inModel()->codePage(), "Windows-1250");
    EXPECT_TRUE(destination().empty());

    // Two files on either list: the first is the source, the second the destination.
    for (const char* list : {"InPrint", "OutPrint"}) {
        SCOPED_TRACE(list);
        std::unique_ptr<QMimeData> two(files({original, translation}));
        ASSERT_TRUE(drop(viewport(list), two.get()));
        EXPECT_EQ(form->inModel()->fileName(), original);
        EXPECT_EQ(form->outModel()->fileName(), translation);
        EXPECT_EQ(destination().size(), 7u);
    }
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
}

TEST_F(DropTest, AnythingButOneOrTwoLocalFilesIsRefused) {
    const QString a = fixture("codepage/ascii.sub");
    std::unique_ptr<QMimeData> three(files({a, a, a}));
    auto remote = std::make_unique<QMimeData>();
    remote->setUrls({QUrl("https://example.org/a.sub")});
    auto text = std::make_unique<QMimeData>();
    text->setText(a);
    for (QMimeData* data : {three.get(), remote.get(), text.get()}) {
        for (const char* list : {"InPrint", "OutPrint"}) {
            SCOPED_TRACE(list);
            EXPECT_FALSE(drop(viewport(list), data));
        }
        EXPECT_FALSE(drop(form, data));
    }
    EXPECT_TRUE(source().empty());
    EXPECT_EQ(form->windowTitle(), "Lintaro - Advanced Subtitle Editor");
}

} // namespace
} // namespace lintaro
