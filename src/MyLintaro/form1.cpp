// The main window's layout and its bindings: every control at its place with its caption, hint
// and initial state, and every event bound to its handler through the error-report wrapper.
#include "MyLintaro/form1.h"
#include "editor/editor_layout.h"

#include "help/help_form.h"

#include "MyLintaro/keys_menu.h"
#include "MyLintaro/ruler_marker.h"
#include "MyLintaro/status_panels.h"
#include "MyLintaro/toolbar_icons.h"
#include "MyLintaro/up_down.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/accessibility.h"
#include "platform/byte_text.h"
#include "platform/error_report.h"
#include "platform/find_replace_dialog.h"
#include "platform/fit_caption.h"
#include "timing/frame_ratio.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <limits>
#include <memory>

using namespace lintaro;

namespace {

// The window cannot be resized, so these sizes and the fixed positions further down belong
// together. The areas stack downwards: the list area starts at 32, below the tool bar, and ends at
// 32 + 241 = 273, where the options begin.
constexpr int kClientWidth = 647;
constexpr int kClientHeight = 506;
constexpr int kToolBarHeight = 32;
constexpr int kStatusHeight = 19;
constexpr int kListAreaHeight = 241;
constexpr int kEditAreaHeight = 112;

// The macro only marks the text for the translators; the translation is looked up by tr(kGreeting)
// in createStatusBar, when the window is being built.
const char* const kGreeting = QT_TRANSLATE_NOOP(
    "TForm1",
    "Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!");

// A panel left Plain gets no frame style and so draws no border; it only groups its children. A
// raised or sunken one has a border one pixel wide, which is why panels nested in it start at 1,
// 1.
QFrame* makePanel(QWidget* parent, const char* name, QRect geometry,
                  QFrame::Shadow bevel = QFrame::Plain) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    if (bevel != QFrame::Plain) {
        panel->setFrameStyle(QFrame::Panel | bevel);
        panel->setLineWidth(1);
    }
    return panel;
}

// The label is first sized to its text, which also gives it the height kept when a width is
// passed. With the default of -1 the fitted width stays. Plain text format keeps a caption such as
// "->" from being examined for markup.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                  int width = -1) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    label->move(x, y);
    if (width > 0) label->resize(width, label->height());
    return label;
}

// Returns the widget with its own type, so a control can be created, named, placed and assigned in
// one expression.
template <class W> W* place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        bool enabled = true) {
    auto* b = place(new QPushButton(caption, parent), name, geometry);
    b->setEnabled(enabled);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The order of the calls matters. The models come before the lists that show them, the menu before
// the tool bar buttons linked to its items, and every control before layoutAreas, setTabOrderChain
// and bindEvents, which use the pointers without testing them. The dialogs object is kept by
// reference and must outlive the window.
TForm1::TForm1(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs(dialogs) {
    InstallAccessibility();
    setObjectName("Form1");
    setWindowTitle(tr("Lintaro - Advanced Subtitle Editor"));
    // There is no maximize button among the flags, in keeping with the fixed size set at the end
    // of the constructor.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setAcceptDrops(true);

    InModel = new SubtitleModel(this);
    OutModel = new SubtitleModel(this);
    history = std::make_unique<History>();
    fonti.font = font();
    fonti.color = palette().color(QPalette::WindowText);

    central = new QWidget(this);
    central->setObjectName("client");
    setCentralWidget(central);

    createMenu();
    createToolBar();
    createListArea();
    createOptionsArea();
    createEditingArea();
    createStatusBar();
    zamenjaj = new FindReplaceDialog(this);
    layoutAreas();
    setTabOrderChain();
    bindEvents();
    createSpelling();
    // The menu bar's height depends on font and style, so it is added to the client height instead
    // of being part of it. A menu bar 22 pixels high gives a window 528 high, and the area below
    // the menu keeps its 506 pixels, status bar included.
    setFixedSize(kClientWidth, MainMenu1->sizeHint().height() + kClientHeight);
    InPrint->setFocus();
    FormCreate();
}

TForm1::~TForm1() {
    // This filter was installed on the whole application by bindEvents. It comes off first, since
    // eventFilter reads controls and members that are about to go.
    qApp->removeEventFilter(this);
    // A window deleted while it is shown hides first, after this part of it is gone: a control
    // losing the focus then (a list reports a key release it held back) must reach no handler.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Called once the constructor is done, because the three windows need this one as their parent.
// handleEditShortcut can run before that, so it tests helpform before comparing with it.
void TForm1::setWindows(Taboutform* about, Thelpform* help, TPrintForm* print) {
    aboutform = about;
    helpform = help;
    PrintForm = print;
}

// A ratio of 1.0 stands for equal source and destination framerates. Leaving a framerate box later
// runs fr_change, which works the ratio out anew.
void TForm1::FormCreate() {
    FrameRatio = 1.0;
}

// Creates the actions that the rest of the window shares: createToolBar links buttons to some of
// them, bindEvents attaches the handlers, and handleEditShortcut reads the key lists of the three
// row commands.
void TForm1::createMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    setMenuBar(MainMenu1);

    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = new KeysMenu(caption, MainMenu1);
        MainMenu1->addMenu(m);
        m->setObjectName(name);
        // The menu and the action that opens it get different object names, for example File1 and
        // File1Action, so that each can be found by name.
        m->menuAction()->setObjectName(QString(name) + "Action");
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const QString& caption) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        // addAction makes the menu the owner of the action; here the window takes it over, while
        // the menu goes on showing it.
        a->setParent(this);
        return a;
    };
    auto separator = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(name); };

    File1 = menu("File1", tr("&File"));
    LoadfromFile1 = item(File1, "LoadfromFile1", tr("&Load from File..."));
    LoadDestinationfromFile1 =
        item(File1, "LoadDestinationfromFile1", tr("Load &Destination from File..."));
    SavetoFile1 = item(File1, "SavetoFile1", tr("&Save to File..."));
    separator(File1, "N4");
    OpenInputFileinNotepad1 =
        item(File1, "OpenInputFileinNotepad1", tr("&Open Input File in Notepad"));
    separator(File1, "N1");
    PrintDestinationSubtitles1 =
        item(File1, "PrintDestinationSubtitles1", tr("&Print Subtitles..."));
    separator(File1, "N2");
    Exit1 = item(File1, "Exit1", tr("&Exit"));
    LoadfromFile1->setIcon(ColourIcon("open"));
    LoadDestinationfromFile1->setIcon(ColourIcon("open"));
    SavetoFile1->setIcon(ColourIcon("save"));
    OpenInputFileinNotepad1->setIcon(ColourIcon("text"));
    PrintDestinationSubtitles1->setIcon(ColourIcon("print"));

    Edit1 = menu("Edit1", tr("&Edit"));
    mundo = item(Edit1, "mundo", tr("&Undo"));
    mredo = item(Edit1, "mredo", tr("&Redo"));
    separator(Edit1, "N10");
    mmod = item(Edit1, "mmod", tr("&Modify current line"));
    madd = item(Edit1, "madd", tr("&Add current line"));
    mdel = item(Edit1, "mdel", tr("&Delete current line"));
    // The keys are shown here; the window's event filter runs them (see handleEditShortcut). The
    // second keys are for a screen reader's users: Insert is the modifier of a screen reader.
    mmod->setShortcuts(
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Return)});
    madd->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Insert),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return)});
    mdel->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Delete),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)});
    mundo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mredo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mundo->setEnabled(false);
    mredo->setEnabled(false);
    // With this context Qt matches the keys only when a widget holding the action has the focus,
    // which here is the menu. The keys are therefore displayed, but they neither run a command a
    // second time beside the event filter nor compete with the editor's own Ctrl+Z.
    for (QAction* a : {mundo, mredo, mmod, madd, mdel})
        a->setShortcutContext(Qt::WidgetShortcut);

    View1 = menu("View1", tr("&View"));
    SetSourceDestinationwindowFont1 =
        item(View1, "SetSourceDestinationwindowFont1", tr("Set Source/Destination window Font..."));
    SetEditingSubtitlefont1 =
        item(View1, "SetEditingSubtitlefont1", tr("Set Editied Subtitle font..."));
    separator(View1, "N3");
    Hor = item(View1, "Hor", tr("Tile Source/Destination Subtitle Windows Horizontally"));
    Ver = item(View1, "Ver", tr("Tile Source/Destination Subtitle Windows Vertically"));
    // Only the chosen tiling carries a mark; the other item draws no empty check box.
    Ver->setCheckable(true);
    // Agrees with createListArea, which starts with the two lists side by side.
    Ver->setChecked(true);
    // The ruler marker from the keyboard, while it is shown.
    RulerMargin1 = item(View1, "RulerMargin1", tr("Move the Ruler &Marker"));
    // Starts disabled because createEditingArea hides the marker it would move.
    RulerMargin1->setEnabled(false);
    separator(View1, "N6");
    createCodePageMenu();

    Help1 = menu("Help1", tr("&Help"));
    SomeHelp1 = item(Help1, "SomeHelp1", tr("Some &Help..."));
    separator(Help1, "N5");
    About1 = item(Help1, "About1", tr("&About..."));
}

// One lambda builds both menus. The group and the automatic item are passed as references to
// pointers, so the lambda fills in the members themselves. The source's object names get the
// prefix "Source", the destination's get none: SourceEncodingAutomatic and EncodingAutomatic.
void TForm1::createCodePageMenu() {
    // The destination's code page, and the source's own: the same items, each in its menu.
    auto codePageMenu = [this](const QString& caption, const QString& name, QActionGroup*& group,
                               QAction*& automatic) {
        QMenu* menu = View1->addMenu(caption);
        menu->setObjectName(name + "CharacterEncoding1");
        menu->menuAction()->setObjectName(name + "CharacterEncoding1Action");
        group = new QActionGroup(this);
        // Checking one item of the group unchecks the others, so showDestinationCodePage and
        // showSourceCodePage need only check the right one.
        group->setExclusive(true);
        auto choice = [&](const QString& text, const QString& item) {
            QAction* a = menu->addAction(text);
            a->setObjectName(name + item);
            a->setParent(this);
            a->setCheckable(true);
            group->addAction(a);
            return a;
        };
        // This item carries no data. The code page handlers recognise it by its pointer and then
        // take the model's detected page.
        automatic = choice(tr("Automatic (detected per file)"), "EncodingAutomatic");
        automatic->setChecked(true);
        menu->addSeparator()->setObjectName(name + "N7");
        // The page's name is stored as the item's data, which the handlers read and compare with
        // the model's page. Only the object name loses its hyphens: a page UTF-8 gives
        // EncodingUTF8 with the data "UTF-8". The removal works on a copy, so the caption and the
        // data keep the hyphen.
        for (const QString& page : OfferedCodePages())
            choice(page, "Encoding" + QString(page).remove('-'))->setData(page);
        return menu;
    };
    SourceCharacterEncoding1 = codePageMenu(tr("Source Character Encoding"), "Source",
                                            sourceEncodingGroup, SourceEncodingAutomatic);
    CharacterEncoding1 =
        codePageMenu(tr("Character Encoding"), QString(), encodingGroup, EncodingAutomatic);
    // The program starts in automatic mode with no file: UTF-8.
    SetCodePage("UTF-8");
}

// The bar is an ordinary child of the central widget and is not handed to the main window's tool
// bar areas. Its 32 pixels are thus part of the central widget, and layoutAreas has to start below
// them.
void TForm1::createToolBar() {
    StandardToolBar = new QToolBar(central);
    StandardToolBar->setObjectName("StandardToolBar");
    StandardToolBar->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    StandardToolBar->setMovable(false);
    StandardToolBar->setFloatable(false);

    // Buttons sit at fixed places, as the window's layout gives them, not in the bar's flow.
    auto button = [this](const char* name, int left, int width) {
        auto* b = place(new QToolButton(StandardToolBar), name, QRect(left, 5, width, 22));
        b->setAutoRaise(true);
        // A click on a tool bar button leaves the focus where it was. Cut and Copy therefore do
        // not take it from the editor, and a click does not count as leaving a framerate box.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(16, 16));
        return b;
    };
    // A button linked to a menu item runs the item's command and follows its enabled state.
    auto linked = [&](const char* name, int left, const char* picture, QAction* action) {
        QToolButton* b = button(name, left, 23);
        b->setIcon(ToolbarIcon(picture));
        // Copies the item's state to the button, once now and again at each change of the action.
        // The ampersand that marks the menu's access key is taken out of the spoken name: "&Save
        // to File..." is read as "Save to File...".
        auto sync = [b, action] {
            b->setEnabled(action->isEnabled());
            b->setVisible(action->isVisible());
            // It shows the item's picture alone; a screen reader names it by the item's caption.
            b->setAccessibleName(QString(action->text()).remove(QLatin1Char('&')));
        };
        sync();
        // The button is the connection's context object, so the connection ends with the button
        // and sync cannot run on a deleted one.
        connect(action, &QAction::changed, b, sync);
        // The click goes through the action, so the handler bound to the item serves both; binding
        // the button in bindEvents as well would run the command twice.
        connect(b, &QToolButton::clicked, action, &QAction::trigger);
        return b;
    };
    auto editorButton = [&](const char* name, int left, const char* picture, const QString& hint) {
        QToolButton* b = button(name, left, 23);
        b->setIcon(ToolbarIcon(picture));
        b->setToolTip(hint);
        // A button that shows only a picture is named after its hint.
        b->setAccessibleName(hint);
        return b;
    };
    auto divider = [this](const char* name, int left) {
        auto* d = place(new QFrame(StandardToolBar), name, QRect(left, 5, 8, 22));
        d->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        return d;
    };

    // The positions run on without gaps: buttons 23 wide stand at 4, 27 and 50, the divider takes
    // 73 to 81, and the next button starts at 81. Widening one means moving everything to its
    // right.
    OpenButton = linked("OpenButton", 4, "open", LoadfromFile1);
    SaveButton = linked("SaveButton", 27, "save", SavetoFile1);
    PrintButton = linked("PrintButton", 50, "print", PrintDestinationSubtitles1);
    divider("ToolButton5", 73);
    CutButton = editorButton("CutButton", 81, "cut", tr("Cut selected text to Clippboard"));
    CopyButton = editorButton("CopyButton", 104, "copy", tr("Copy selected text to Clippboard"));
    PasteButton = editorButton("PasteButton", 127, "paste", tr("Paste text from Clippboard"));
    UndoButton = editorButton("UndoButton", 150, "undo", tr("Undo changes"));
    divider("ToolButton1", 173);
    SpeedButton1 = button("SpeedButton1", 181, 92);
    SpeedButton1->setText(tr("Src/Dest Font"));
    SpeedButton1->setToolTip(tr("Select Source/Destination window Font..."));
    // An empty label that fills the eight pixels between the two font buttons: 181 + 92 = 273, and
    // the second one begins at 281.
    place(new QLabel(StandardToolBar), "Image1", QRect(273, 5, 8, 22));
    SpeedButton2 = button("SpeedButton2", 281, 81);
    SpeedButton2->setText(tr("Editor Font"));
    SpeedButton2->setToolTip(tr("Select Editbox Font..."));
}

// Needs both models, which the constructor makes beforehand. The lists are equally wide: the
// source covers 8 to 321 and the destination 328 to 641, within a window of 647.
void TForm1::createListArea() {
    Panel4 = makePanel(central, "Panel4", QRect(0, kToolBarHeight, kClientWidth, kListAreaHeight));
    Panel5 = place(new QLabel(tr(" Source Subtitle:"), Panel4), "Panel5", QRect(8, 0, 89, 17));
    Panel5->setToolTip(tr("This Subtitles are not editable."));
    Panel7 =
        place(new QLabel(tr("Destination Subtitle:"), Panel4), "Panel7", QRect(328, 0, 97, 17));
    Panel7->setToolTip(tr("Editable and Saveable Subtitles."));
    for (QLabel* caption : {Panel5, Panel7}) {
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setTextFormat(Qt::PlainText);
    }
    InPrint = place(new SubtitleView(Panel4), "InPrint", QRect(8, 16, 313, 217));
    OutPrint = place(new SubtitleView(Panel4), "OutPrint", QRect(328, 16, 313, 217));
    InPrint->setSubtitleModel(InModel);
    OutPrint->setSubtitleModel(OutModel);
    // A screen reader names each list by the caption above it.
    Panel5->setBuddy(InPrint);
    Panel7->setBuddy(OutPrint);
}

// The panels are nested: applybackpanel holds applypanel, which holds OptionsPanel above
// TipkePanel. Inside the one-pixel border the heights add up as 1 + 57 + 39 + 1 = 98. The back
// panel's top of 0 is provisional; layoutAreas moves it into place.
void TForm1::createOptionsArea() {
    applybackpanel = makePanel(central, "applybackpanel", QRect(0, 0, kClientWidth, 104));
    applypanel = makePanel(applybackpanel, "applypanel", QRect(8, 0, 633, 98), QFrame::Raised);
    OptionsPanel = makePanel(applypanel, "OptionsPanel", QRect(1, 1, 631, 57));

    srcframe =
        place(new QGroupBox(tr("Framerates:"), OptionsPanel), "srcframe", QRect(8, 0, 289, 57));
    QLabel* srcCaption = makeLabel(srcframe, "Label1", tr("Source Framerate"), 8, 16);
    QLabel* dstCaption = makeLabel(srcframe, "Label2", tr("Destination Framerate"), 120, 16);
    makeLabel(srcframe, "Label3", "->", 104, 32);
    auto combo = [this](const char* name, int left, const std::vector<std::string>& items) {
        auto* c = place(new NamedComboBox(srcframe), name, QRect(left, 32, 89, 21));
        c->setEditable(true);
        // Pressing Enter in the box must not add the typed framerate to the list of choices.
        c->setInsertPolicy(QComboBox::NoInsert);
        // The text the user typed is the text converted: no inline completion, and no matching
        // against the items without regard to case when the box is left.
        c->setCompleter(nullptr);
        for (const std::string& text : items)
            c->addItem(QString::fromStdString(text));
        c->setCurrentIndex(0);
        return c;
    };
    srcfr = combo("srcfr", 8, SourceFramerateItems());
    dstfr = combo("dstfr", 120, DestinationFramerateItems());
    // A screen reader names each field after the caption beside it.
    srcCaption->setBuddy(srcfr);
    dstCaption->setBuddy(dstfr);
    srcfr->setAccessibleName(tr("Source Framerate"));
    dstfr->setAccessibleName(tr("Destination Framerate"));

    GroupBox1 = place(new QGroupBox(tr("Displacements:"), OptionsPanel), "GroupBox1",
                      QRect(304, 0, 321, 57));
    QLabel* secsCaption = makeLabel(GroupBox1, "Label4", tr("Seconds"), 48, 16);
    QLabel* framesCaption = makeLabel(GroupBox1, "Label5", tr("Frames"), 120, 16);
    // The multiplier is entered as a whole number of hundred-thousandths: 100000, the starting
    // value, stands for 1, and 110000 for 1.1.
    makeLabel(GroupBox1, "Label6", "1->100000", 240, 16)
        ->setToolTip(tr("Number is multiplied by 100000\nSo NO DECIMALS are used here."));
    makeLabel(GroupBox1, "Label7", tr("Offset:"), 8, 36);
    QLabel* multiplierCaption = makeLabel(GroupBox1, "Label8", tr("Multiplier:"), 192, 36);
    multiplierCaption->setToolTip(
        tr("Number is multiplied by 100000, so no decimals are used here.\n"
           "Please read HELP."));
    secs = place(new QLineEdit("0", GroupBox1), "secs", QRect(48, 32, 49, 21));
    // An offset in seconds can only be converted when the source framerate is known, as the hint
    // says, so this field starts disabled. The offset in frames depends on no rate and can be
    // edited from the start.
    secs->setEnabled(false);
    secs->setToolTip(tr("Please Choose the correct Source Subtitle Framerate.\n"
                        "Otherwise the Offset set in seconds will not be calculated correctly."));
    // Each spinner touches the right edge of its field: 48 + 49 = 97 here, and 120 + 49 = 169 for
    // the frames.
    UpDown1 = place(new UpDown(secs, 0, 3600, 1, GroupBox1), "UpDown1", QRect(97, 32, 15, 21));
    offsettext = place(new QLineEdit("0", GroupBox1), "offsettext", QRect(120, 32, 49, 21));
    UpDown2 =
        place(new UpDown(offsettext, 0, 32000, 10, GroupBox1), "UpDown2", QRect(169, 32, 15, 21));
    multiplytext =
        place(new QLineEdit("100000", GroupBox1), "multiplytext", QRect(240, 32, 65, 21));
    multiplytext->setToolTip(tr("110000 means FASTER playing;\n90000 means SLOVER playing."));
    // The spinner follows its field's enabled state, as an attached spinner does.
    UpDown1->setEnabled(false);
    secsCaption->setBuddy(secs);
    framesCaption->setBuddy(offsettext);
    multiplierCaption->setBuddy(multiplytext);
    UpDown1->nameArrows();
    UpDown2->nameArrows();

    // These buttons have a panel of their own because they stay in view while OptionsPanel is
    // hidden; Button7 must remain reachable to bring the options back.
    TipkePanel = makePanel(applypanel, "TipkePanel", QRect(1, 58, 631, 39));
    // Disabled until there is a source to apply; placeLoaded enables it after a file has been
    // read.
    Button3 =
        makeButton(TipkePanel, "Button3", tr("A&pply to Dest. ->"), QRect(8, 8, 105, 25), false);
    Button3->setToolTip(tr("Apply options: Copy Source through oprions to Destination"));
    Button1 = makeButton(TipkePanel, "Button1", tr("&Copy Dest to Src <-"), QRect(120, 8, 105, 25),
                         false);
    Button1->setToolTip(tr("Overwrite Source with Destination..."));
    Button7 = makeButton(TipkePanel, "Button7", tr("Hide &Options"), QRect(232, 8, 105, 25));
}

void TForm1::createEditingArea() {
    Panel6 = makePanel(central, "Panel6", QRect(0, 0, kClientWidth, kEditAreaHeight));
    Panel1 = makePanel(Panel6, "Panel1", QRect(8, 0, 633, 105), QFrame::Raised);
    QLabel* startCaption = makeLabel(Panel1, "Label9", tr("Start"), 8, 8);
    QLabel* endCaption = makeLabel(Panel1, "Label10", tr("End"), 72, 8);
    // The caption of the text ends where the ruler begins, at 160: it has a message of its own,
    // so that a language can give it a word that short and name the editor in full.
    QLabel* textCaption = makeLabel(
        Panel1, "Label11", tr("Text", "the caption before the ruler, 24 pixels wide"), 136, 8);
    // makeLabel sized the label to the whole caption. After the fitting it is sized again, so that
    // it does not reach over the ruler at 160.
    FitCaption(textCaption, textCaption->text(), 160 - 136);
    textCaption->adjustSize();
    // The ruler ends where the editor ends: 160 + 465 = 625 and 136 + 489 = 625. Moving or
    // resizing one of them means adjusting the other.
    Ruler = makePanel(Panel1, "Ruler", QRect(160, 8, 465, 15));
    RightInd = place(new RulerMarker(Ruler), "RightInd", QRect(202, 2, 10, 12));
    RightInd->setAccessibleName(tr("Right margin"));
    RightInd->indentAt = [this](int left) { return rulerIndentAt(left); };
    setUpRulerMarker();
    // The marker starts hidden, and its View menu item is disabled to match.
    RightInd->hide();

    zac = place(new QLineEdit(Panel1), "zac", QRect(8, 24, 57, 21));
    konc = place(new QLineEdit(Panel1), "konc", QRect(72, 24, 57, 21));
    // Start and end texts may be of any length.
    for (QLineEdit* field : {zac, konc})
        field->setMaxLength(std::numeric_limits<int>::max());
    Besedilo = place(new QTextEdit(Panel1), "Besedilo", QRect(136, 24, 489, 41));
    // Subtitle rows are stored as plain bytes, so text is pasted without its formatting, which
    // could not be kept and would alter where the lines wrap.
    Besedilo->setAcceptRichText(false);
    UseEditorLayout(Besedilo);
    // Tab moves on to the next control and is not typed into the text; otherwise the keyboard
    // chain of setTabOrderChain would stop here.
    Besedilo->setTabChangesFocus(true);
    Besedilo->setLineWrapMode(QTextEdit::WidgetWidth);
    // The wrapped lines count, since editorLinesToPipes turns the displayed lines into the row's
    // line breaks. A scroll bar that is always there keeps the wrapping width the same however
    // long the text grows.
    Besedilo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Besedilo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    startCaption->setBuddy(zac);
    endCaption->setBuddy(konc);
    textCaption->setBuddy(Besedilo);
    // The caption may be cut short to fit before the ruler; the name is the whole of it.
    Besedilo->setAccessibleName(tr("Text"));

    newline =
        place(new QCheckBox(tr("Add new line at Ruler"), Panel1), "newline", QRect(8, 48, 129, 17));
    newline->setToolTip(
        tr("Move black arrow above Subtitle Text to set Auto line break at ruler..."));
    discardlb =
        place(new QCheckBox(tr("Discard line breaks"), Panel1), "discardlb", QRect(8, 64, 121, 17));
    discardlb->setToolTip(tr("Erases pipes as line breaks in subtitle"));
    ct = place(new QCheckBox(tr("Copy text to textbox"), Panel1), "ct", QRect(8, 80, 121, 17));
    ct->setChecked(true);
    ct->setToolTip(tr("If you are making a translation uncheck this for easyer work - text would "
                      "not be copyed to edit textbox."));
    Button2 = makeButton(Panel1, "Button2", tr("Apply new LB"), QRect(136, 72, 89, 25));
    Button2->setToolTip(tr("Apply new line breaks and or ruler to all Subtitles."));
    Button8 = makeButton(Panel1, "Button8", tr("&Srch/Replace"), QRect(232, 72, 89, 25), false);
    // Modify and Delete need a destination row and start disabled. Add starts enabled, because the
    // first row may go into an empty list; Button4Click itself returns when the start or the text
    // is empty.
    Button5 = makeButton(Panel1, "Button5", tr("&Modify"), QRect(392, 72, 75, 25), false);
    Button4 = makeButton(Panel1, "Button4", tr("&Add"), QRect(472, 72, 75, 25));
    Button6 = makeButton(Panel1, "Button6", tr("&Delete"), QRect(552, 72, 75, 25), false);
}

void TForm1::createStatusBar() {
    status = new QStatusBar(this);
    status->setObjectName("status");
    status->setSizeGripEnabled(false);
    status->setFixedHeight(kStatusHeight);
    setStatusBar(status);
    // The panels touch: one row without the spacing the status bar puts between its widgets,
    // reaching the bar's right edge.
    statusRow = new StatusPanels(status, {500, 80, 50});
    statusRow->setObjectName("statusPanels");
    status->addWidget(statusRow, 1);
    // No announcer has been made at this point, which is why setPanel tests the pointer before
    // speaking.
    setPanel(0, tr(kGreeting));
    // After the greeting: the window's title is what a screen reader says at start.
    announcer = new Announcer(status);
}

// Stacks the areas from their current heights: with the starting sizes the lists are at 32, the
// options at 273 and the editing area at 377. The inner applypanel shrinks from 98 to 41, its
// 39-pixel button row plus two borders, when the options are hidden. The height of applybackpanel
// is only read here, so code that changes it must do so before calling.
void TForm1::layoutAreas() {
    // isHidden tells whether the panel itself was hidden. isVisible would be false during
    // construction, when the window is not yet shown, and the options would be laid out as if
    // hidden.
    const bool options = !OptionsPanel->isHidden();
    applypanel->resize(633, options ? 98 : 41);
    TipkePanel->move(1, options ? 58 : 1);
    int y = kToolBarHeight;
    Panel4->move(0, y);
    y += Panel4->height();
    applybackpanel->move(0, y);
    y += applybackpanel->height();
    Panel6->move(0, y);
}

void TForm1::setTabOrderChain() {
    QWidget* chain[] = {InPrint, OutPrint, secs,    offsettext, multiplytext, srcfr,    dstfr,
                        Button7, Button1,  Button3, Button4,    Button5,      Button6,  Button8,
                        newline, zac,      konc,    discardlb,  Button2,      Besedilo, ct};
    // Links each control to the one before it, front to back. Qt places the second widget after
    // the first at each call, so the pairs have to be made in this order to form one chain.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Exceptions must not travel through Qt's event loop, so handlers are run inside this wrapper,
// which reports the error and lets the program go on. Because each call catches for itself,
// openFiles can still load the second file after the first has failed.
void TForm1::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorReport(dialogs, this, e);
    }
}

// The short form for handlers without arguments. Those that need one, such as CodePageClick, call
// guarded with a lambda.
void TForm1::runFromControl(void (TForm1::*handler)()) {
    guarded([this, handler] { (this->*handler)(); });
}

// Runs after all controls exist. The lambda made by bind takes no parameters, so whatever a signal
// carries, such as the checked state of clicked, is dropped before the handler is called.
void TForm1::bindEvents() {
    auto bind = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { runFromControl(handler); });
    };
    bind(LoadfromFile1, &QAction::triggered, &TForm1::LoadfromFile1Click);
    bind(LoadDestinationfromFile1, &QAction::triggered, &TForm1::LoadDestinationfromFile1Click);
    bind(SavetoFile1, &QAction::triggered, &TForm1::SavetoFile1Click);
    bind(OpenInputFileinNotepad1, &QAction::triggered, &TForm1::OpenInputFileinNotepad1Click);
    bind(PrintDestinationSubtitles1, &QAction::triggered, &TForm1::PrintDestinationSubtitles1Click);
    bind(Exit1, &QAction::triggered, &TForm1::Exit1Click);
    // The row commands take their enabled state from Button5, Button4 and Button6 at the moment
    // the menu opens. The menu need not open for a key press, so handleEditShortcut calls the same
    // method itself.
    bind(Edit1, &QMenu::aboutToShow, &TForm1::Edit1Click);
    // Undo and Redo name what they take back from where the focus is.
    connect(Edit1, &QMenu::aboutToShow, this, [this] { updateUndoActions(); });
    bind(mundo, &QAction::triggered, &TForm1::mundoClick);
    bind(mredo, &QAction::triggered, &TForm1::mredoClick);
    bind(mmod, &QAction::triggered, &TForm1::mmodClick);
    bind(madd, &QAction::triggered, &TForm1::maddClick);
    bind(mdel, &QAction::triggered, &TForm1::mdelClick);
    bind(SetSourceDestinationwindowFont1, &QAction::triggered,
         &TForm1::SetSourceDestinationwindowFont1Click);
    bind(SetEditingSubtitlefont1, &QAction::triggered, &TForm1::SetEditingSubtitlefont1Click);
    bind(Hor, &QAction::triggered, &TForm1::HorClick);
    bind(Ver, &QAction::triggered, &TForm1::VerClick);
    // The group's triggered signal comes from the user's choice and not from setChecked.
    // showDestinationCodePage can thus check an item without starting CodePageClick again.
    connect(encodingGroup, &QActionGroup::triggered, this,
            [this](QAction* a) { guarded([this, a] { CodePageClick(a); }); });
    connect(sourceEncodingGroup, &QActionGroup::triggered, this,
            [this](QAction* a) { guarded([this, a] { SourceCodePageClick(a); }); });
    bind(SomeHelp1, &QAction::triggered, &TForm1::SomeHelp1Click);
    bind(About1, &QAction::triggered, &TForm1::About1Click);
    bind(RulerMargin1, &QAction::triggered, &TForm1::RulerMargin1Click);

    // Only buttons without a menu item are bound here; Open, Save and Print already trigger their
    // items.
    bind(CutButton, &QToolButton::clicked, &TForm1::CutButtonClick);
    bind(CopyButton, &QToolButton::clicked, &TForm1::CopyButtonClick);
    bind(PasteButton, &QToolButton::clicked, &TForm1::PasteButtonClick);
    bind(UndoButton, &QToolButton::clicked, &TForm1::UndoButtonClick);
    bind(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
    bind(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);

    // Rows are loaded for editing on a click or a key release, not on a change of selection. This
    // lets Button6Click select the next row and leave the deleted one in the edit fields.
    bind(InPrint, &SubtitleView::leftClicked, &TForm1::InPrintClick);
    bind(InPrint, &SubtitleView::keyReleased, &TForm1::InPrintKeyUp);
    bind(OutPrint, &SubtitleView::leftClicked, &TForm1::OutPrintClick);
    bind(OutPrint, &SubtitleView::keyReleased, &TForm1::OutPrintKeyUp);

    bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bind(Button7, &QPushButton::clicked, &TForm1::Button7Click);
    bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bind(Button8, &QPushButton::clicked, &TForm1::Button8Click);
    bind(zamenjaj, &FindReplaceDialog::find, &TForm1::zamenjajFind);
    bind(zamenjaj, &FindReplaceDialog::replace, &TForm1::zamenjajReplace);
    bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    bind(Button6, &QPushButton::clicked, &TForm1::Button6Click);
    // Two keys reach the controls of the translation loop from anywhere in the window, without
    // Tabbing through the options: Ctrl+T the subtitle's text, Ctrl+L the destination list. No
    // other key of the window, and no key of its edit fields, list or editor, is either of them;
    // a screen reader takes no Ctrl+letter key for itself. With a screen reader listening, an Alt
    // key's release can reach the window after the letter's, and then also opens the menu bar.
    const auto goTo = [this](const char* name, QKeyCombination key, QWidget* target) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setObjectName(name);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, target,
                [target] { target->setFocus(Qt::ShortcutFocusReason); });
    };
    goTo("TextKey", Qt::CTRL | Qt::Key_T, Besedilo);
    goTo("ListKey", Qt::CTRL | Qt::Key_L, OutPrint);
    // Connected directly because announce needs the text the signal carries, which bind would
    // drop.
    for (UpDown* spinner : {UpDown1, UpDown2})
        connect(spinner, &UpDown::stepped, this, &TForm1::announce);
    // clicked is not emitted when code sets the check box, so the handler runs for the user's own
    // changes only.
    bind(newline, &QCheckBox::clicked, &TForm1::newlineClick);
    bind(discardlb, &QCheckBox::clicked, &TForm1::discardlbClick);
    // textChanged also comes when code sets the text, unless signals are blocked, so
    // BesediloChange must cope with more than typing.
    bind(Besedilo, &QTextEdit::textChanged, &TForm1::BesediloChange);
    // Leaving a framerate box for another control of this window recomputes the ratio. The
    // menu bar, a popup or another window taking the focus does not leave the box: it keeps
    // the window's focus, as it gets it back when they close.
    auto boxHolding = std::make_shared<QPointer<QWidget>>();
    // The lambda keeps the framerate box that last had the focus between calls, through a shared
    // pointer, since its own captures are read-only. The inner QPointer becomes null if the box is
    // deleted.
    connect(qApp, &QApplication::focusChanged, this, [this, boxHolding](QWidget*, QWidget* to) {
        if (!to || to->window() != this || to == MainMenu1 || MainMenu1->isAncestorOf(to)) return;
        QWidget* box = nullptr;
        // The focus may be on the box or on a child of it, such as its line edit; both count as
        // the same box.
        for (QWidget* candidate : {static_cast<QWidget*>(srcfr), static_cast<QWidget*>(dstfr)})
            if (to == candidate || candidate->isAncestorOf(to)) box = candidate;
        // The old box is copied and the new one stored before fr_change runs, so a focus change
        // caused by the handler finds the state up to date and does not run it again.
        const QPointer<QWidget> left = *boxHolding;
        *boxHolding = box;
        // Going from srcfr to dstfr or to the editor runs the handler. Moving within one box does
        // not, nor does moving between two other controls, where left is null.
        if (left && left != box) runFromControl(&TForm1::fr_change);
    });
    // Installed on the application so that the keys are seen before the focused control gets them.
    // eventFilter is then called for events of other windows too and must check the type and the
    // target before casting.
    qApp->installEventFilter(this);
}

QString TForm1::panelText(int panel) const {
    return statusRow->panel(panel)->text();
}

// Panel 0 is the message panel: a new text there is also spoken, and it clears panelTellsStep.
// Code that wants that flag set must therefore set it after this call. The other panels change
// silently.
void TForm1::setPanel(int panel, const QString& text) {
    statusRow->setText(panel, text);
    if (panel != 0) return;
    panelTellsStep = false;
    if (announcer) announcer->announce(text);
}

// Speaks without touching the status bar. Unlike setPanel it does not test the pointer, so it may
// only be called once createStatusBar has made the announcer.
void TForm1::announce(const QString& text) {
    announcer->announce(text);
}

// Uses the code page last set with SetCodePage. The conversion can fail on a letter the page
// cannot hold, which is why rowToAdd calls this before the list is changed.
std::string TForm1::fieldBytes(const QLineEdit* field) const {
    return QStringToBytes(field->text());
}

// The result has to fit one ASCII char. A locale with a comma gives ','; a separator that is
// longer or outside ASCII, such as the Arabic one, gives '.'.
char TForm1::decimalSeparator() const {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : '.';
}

MsgAnswer TForm1::ask(MsgKind kind, const QString& text, MsgButtons buttons) {
    return dialogs.message(this, kind, text, buttons);
}

// Returning true stops the event before its target sees it. Input held back during a recorded step
// is tested first, so that it reaches none of the handlers below; what nobody claims goes to the
// base class.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (recordingStep() && holdInput(watched, event)) return true;
    // Both event types are key events, which the cast in handleEditShortcut relies on.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        if (handleEditShortcut(watched, event) || handleUndoKeys(watched, event)) return true;
    if (watched == RightInd && (handleRulerMouse(watched, event) || handleRulerKey(event)))
        return true;
    if (handleFileDrop(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// Returns true when the key belongs to Modify, Add or Delete. Qt sends ShortcutOverride before the
// key press: accepting it claims the key, and the command runs only at the KeyPress that follows,
// hence once per press.
bool TForm1::handleEditShortcut(QObject* watched, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Without the keypad flag the numeric keypad's keys match too: Ctrl with the keypad's Enter
    // becomes Ctrl+Return and finds mmod.
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    // The items' keys, the second ones (Return and Enter alike) included.
    const int pressed = key->key() == Qt::Key_Enter ? int(Qt::Key_Return) : key->key();
    const QKeySequence typed(QKeyCombination(mods, Qt::Key(pressed)));
    QAction* item = nullptr;
    for (QAction* candidate : {mmod, madd, mdel})
        if (candidate->shortcuts().contains(typed)) item = candidate;
    // Key events also pass through objects that are not widgets, such as the native window's
    // object. They are let through there and handled when they arrive at a widget.
    if (!item || !watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // The keys work from the help window as well, so the user can edit rows while it has the
    // focus; from other windows they are left alone.
    const bool ours = window == this || (helpform && window == helpform);
    if (!ours || QApplication::activeModalWidget()) return false;
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        // A list's key release may still be held back (key repeat under X11): the row the user
        // moved to is loaded before the command reads the edit fields.
        InPrint->reportHeldRelease();
        OutPrint->reportHeldRelease();
        // Refreshes the enabled states from the buttons. It must follow the held releases, because
        // loading a row can change those buttons.
        runFromControl(&TForm1::Edit1Click);
        if (item->isEnabled())
            item->trigger();
        else if (item == mmod)
            announce(tr("Modify is not available now: choose a destination row first."));
        else if (item == mdel)
            announce(tr("Delete is not available now: choose a destination row first."));
        else
            announce(tr("Add is not available now."));
    }
    // The key is consumed even when the command is disabled; otherwise the editor would act on it,
    // for example by pasting at Shift+Insert.
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once, whatever the other windows show.
    event->accept();
    QApplication::quit();
}
