#pragma once
// The main window: the two lists, the options, the editing area, the menu, the tool bar and the
// status bar. The handlers are grouped by command family into their own source files; the logic
// they call lives in the core.
#include "document/history.h"
#include "platform/dialogs.h"
#include "timing/video_frames.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QStatusBar;
class QTextEdit;
class QToolBar;
class QTimer;
class QToolButton;

class RulerMarker;

namespace lintaro {
class Announcer;
class Taboutform;
class FindReplaceDialog;
class Thelpform;
class TPrintForm;
class SubtitleModel;
struct SubtitleRow;
class SubtitleList;
class SubtitleView;
class SessionKeeper;
class SessionStore;
struct RecoveredSession;
struct SessionFields;
class SpellChecker;
class SpellingHighlighter;
class StatusPanels;
class UpDown;
class VideoView;
} // namespace lintaro

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(lintaro::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The secondary windows, created after this one at start-up.
    void setWindows(lintaro::Taboutform* about, lintaro::Thelpform* help,
                    lintaro::TPrintForm* print);

    lintaro::SubtitleModel* inModel() const { return InModel; }
    lintaro::SubtitleModel* outModel() const { return OutModel; }
    QString panelText(int panel) const;
    // The subtitle editor's right indent in points, as the ruler last set it.
    int rightIndent() const { return RightIndent; }

    // The state the common dialogs keep between openings.
    struct FileDialogState {
        QString fileName;
        int filterIndex = 0;
    };
    const FileDialogState& openDialogState() const { return OpenDialog; }
    const FileDialogState& saveDialogState() const { return SaveDialog; }
    const FileDialogState& openDestinationDialogState() const { return OpenDestinationDialog; }

    // Loads the source file and then, when given, the destination file, each as its command
    // loads it and with its messages; a failure in the first does not stop the second.
    void openFiles(const QStringList& files);
    // Loads a file as Load loads it, into the source list, with the same messages.
    void loadSource(const QString& fileName);
    // Loads a file as Load Destination loads it, into the destination list only.
    void loadDestination(const QString& fileName);
    // Opens a video as Open Video opens it, in place of the one open; a file that shows no frame
    // throws with the reason, changing nothing.
    void openVideo(const QString& fileName);

    // The undo history of the lists (the tests set a small limit on its memory).
    lintaro::History& listHistory() { return *history; }

    // The session on disk: from now on every command that changes a list, and the fields, are
    // kept in `store` (none: no session is kept). `unsaved`: the lists hold changes not saved.
    void keepSession(std::unique_ptr<lintaro::SessionStore> store, bool unsaved = false);
    lintaro::SessionKeeper* sessionKeeper() const { return session.get(); }
    // Puts back the lists, their attributes, the selected row and the fields of a session; the
    // history starts empty.
    void restoreSession(lintaro::RecoveredSession& session);
    // The selected destination row and the texts of the edit and option fields, as the session
    // keeps them.
    lintaro::SessionFields sessionFields() const;

    // Runs a handler the way every control runs it: a failure that escapes it is shown in the
    // general error report, and the program goes on.
    void guarded(const std::function<void()>& handler);

public slots:
    void FormCreate();
    // Framerates and re-timing.
    void fr_change();
    void Button3Click();
    void Button1Click();
    // Files.
    void LoadfromFile1Click();
    void LoadDestinationfromFile1Click();
    void SavetoFile1Click();
    void OpenInputFileinNotepad1Click();
    void OpenButtonClick() {}
    void SaveButtonClick() {}
    void PrintDestinationSubtitles1Click();
    // Selection.
    void InPrintClick();
    void OutPrintClick();
    void InPrintKeyUp();
    void OutPrintKeyUp();
    void discardlbClick();
    // Editing.
    void Edit1Click();
    void mmodClick();
    void maddClick();
    void mdelClick();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void BesediloChange();
    void CutButtonClick();
    void CopyButtonClick();
    void PasteButtonClick();
    void UndoButtonClick();
    // Undo and Redo of the lists' history.
    void mundoClick();
    void mredoClick();
    // Ruler and line breaks.
    void newlineClick();
    void Button2Click();
    void RightIndMouseDown(int X, int Y);
    void RightIndMouseMove(int X, int Y);
    void RightIndMouseUp(int X, int Y);
    void ApplyRuler();
    // Gives the ruler marker the keyboard: the arrow keys move it as dragging does.
    void RulerMargin1Click();
    // Search.
    void Button8Click();
    void zamenjajFind();
    void zamenjajReplace();
    // View, help, about.
    void Button7Click();
    void HorClick();
    void VerClick();
    void SetSourceDestinationwindowFont1Click();
    void SetEditingSubtitlefont1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The code page the windows show and take row bytes in.
    void CodePageClick(QAction* choice);
    // The source list's own code page, from View > Source Character Encoding.
    void SourceCodePageClick(QAction* choice);
    void SomeHelp1Click();
    void About1Click();
    void Exit1Click();
    // Spelling: the language, the editor's underlines and suggestions, the pass over the list.
    void SpellingClick(QAction* choice);
    void FindMisspelling1Click();
    // The video.
    void OpenVideo1Click();
    void CloseVideo1Click();
    void VideoPlay1Click();
    void VideoNextFrame1Click();
    void VideoPrevFrame1Click();
    void VideoSetStart1Click();
    void VideoSetEnd1Click();
    void VideoSyncPoint1Click();
    void VideoSyncPoint2Click();
    void VideoSync1Click();
    void VideoUseFramerate1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Files dragged over the window and dropped on it: one on the destination list is Load
    // Destination, one elsewhere is Load, two are the source and then the destination; any
    // other drag of files is refused.
    bool handleFileDrop(QObject* watched, QEvent* event);
    void closeEvent(QCloseEvent* event) override;

private:
    // Records the changes one command makes to a list's rows as one undo step, from its
    // construction to its end. A record made while another runs (Modify runs Delete) joins it;
    // a command that changed nothing leaves no step. A command is all or nothing: when it ends
    // with an exception, what it changed so far is taken back and no step is left; when the
    // history cannot keep the step, the change is taken back and the end of the record throws
    // (std::bad_alloc), never while another exception is on its way.
    class StepRecord {
    public:
        StepRecord(TForm1& form, lintaro::ListSide side, const char* stepName, bool oneRow);
        ~StepRecord() noexcept(false);
        StepRecord(const StepRecord&) = delete;
        StepRecord& operator=(const StepRecord&) = delete;
        // Takes back what the command changed so far (it was stopped): no step is left.
        void takeBack();

    private:
        TForm1& form;
        bool outer = false;
        int exceptions = 0; // on their way when the record began
        lintaro::HistoryStep step;
    };
    // The one way to replace a whole list: `rows` take the list's place together with the
    // list-level `attributes`, and the old list and its attributes move into one undo step
    // named stepName (a QT_TRANSLATE_NOOP("TForm1", ...) text), as Apply to Dest. does.
    void replaceWholeList(lintaro::ListSide side, lintaro::SubtitleList rows,
                          const lintaro::ListAttributes& attributes, const char* stepName);
    // Load: the source list and its attributes replace the source's, the destination empties
    // (with its `destinationAttributes`), and both lists as they were go into one undo step.
    void replaceBothLists(lintaro::SubtitleList source,
                          const lintaro::ListAttributes& sourceAttributes,
                          const lintaro::ListAttributes& destinationAttributes,
                          const char* stepName);
    lintaro::SubtitleModel* model(lintaro::ListSide side) const;
    // Whether a command is recording a step (a progress window lets events through meanwhile).
    bool recordingStep() const;
    // What belongs to a list as a whole besides its rows (see ListAttributes).
    lintaro::ListAttributes listAttributes(lintaro::ListSide side) const;
    // A file name as the attributes keep it: the file system's bytes, a byte of a name that was
    // no UTF-8 as itself, so that the name still opens the same file.
    static std::string nameBytes(const QString& fileName);
    void setListAttributes(lintaro::ListSide side, const lintaro::ListAttributes& attributes);
    // The attributes that go with the rows of `from` into the other list: the code pages of
    // `from`, the file name the other list already has.
    lintaro::ListAttributes carriedAttributes(lintaro::ListSide from) const;
    // Adds a finished step to the history. When the history cannot keep it, this throws with
    // the history and `step` as they were: the caller takes the change back.
    void keepStep(lintaro::HistoryStep& step);
    // After a command was taken back: the destination row selected before it is selected again
    // (none: no row), with Modify and Delete enabled for it when `rowCommands`.
    void selectAgain(long long row, bool rowCommands);
    void stepHistory(bool undo);
    // Undo (or Redo) as asked from `widget`: a text field's own typing first, then the lists'.
    void undoFrom(QWidget* widget, bool undo);
    // The text field (a line edit, the editable box's, the editor) `widget` stands for when it
    // has typing of its own to undo (or redo); else none.
    QWidget* fieldWithOwnStep(QWidget* widget, bool undo) const;
    // Runs the Undo and Redo keys pressed while a command was changing a list, after it.
    void runWaitingSteps();
    // The caption names the input file and the destination's file.
    void showCaption();
    // Apply, Copy Dest to Src, Modify and Delete as the lists and the selection now allow.
    void showListCommands();
    // A source to apply: a file that loaded (also an empty one), or rows.
    bool sourceExists() const;
    // Selects and loads the row a step left the user at, and says what happened.
    void showAfterStep(const lintaro::HistoryStep& step, bool undo);
    // The Edit menu's Undo and Redo captions name the steps.
    void updateUndoActions();
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z: a text field's own typing first, then the lists' history.
    bool handleUndoKeys(QObject* watched, QEvent* event);
    // While a command changes a list and lets events through (its progress window), the
    // windows take no input: the Undo and Redo keys wait for it, other keys and clicks go.
    bool holdInput(QObject* watched, QEvent* event);

    void createMenu();
    // The Video menu; the dock with the picture is made when the first video opens.
    void createVideoMenu();
    void bindVideoEvents();
    void createVideoDock();
    bool videoOpen() const;
    // The window is as wide as its client area plus the video dock beside it.
    void fitWindowToVideo();
    void updateVideoActions();
    void setSyncPoint(int which);
    // Shows the selected destination row's start frame.
    void showSelectedRowFrame();
    // The slider and the label follow the shown frame; the subtitles over it follow soon after.
    void showVideoFrame();
    void scheduleVideoSubtitles();
    void showVideoSubtitles();
    // The video's keys, wherever the focus is in the window or the floating video dock.
    bool handleVideoShortcut(QObject* watched, QEvent* event);
    void createCodePageMenu();
    // The Spelling menu, Find Next Misspelling, the underlines and the editor's context menu.
    void createSpelling();
    void updateFindMisspelling();
    void BesediloContextMenu(const QPoint& pos);
    // Shows a row that a search found: selected in both lists, in view, in the edit fields.
    void showFoundRow(std::size_t row);
    // The code page detected for a file's rows (plus a line that did not parse).
    QString detectCodePage(const lintaro::SubtitleList& rows, std::string_view more = {});
    // The code page a list read from a file is shown in: the detected one in automatic mode,
    // else the one chosen in the menu.
    QString codePageForFile(const QString& detected) const;
    QString sourceCodePageForFile(const QString& detected) const;
    // Reads a file into the source list (Load) or the destination list (Load Destination).
    void loadInto(bool destination, const QString& fileName);
    // Places what a file gave; `parsed` is false for a source file that did not parse (it
    // leaves both lists empty).
    void placeLoaded(bool destination, lintaro::SubtitleList rows, const QString& detected,
                     const QString& fileName, bool parsed);
    // The menu and the edit fields follow the destination list's code page: its check mark, the
    // automatic item's text, and the code page typed text is encoded in.
    void showDestinationCodePage();
    // The Source Character Encoding menu follows the source list's code page.
    void showSourceCodePage();
    // Makes a code page current and shows the edit fields again from their bytes.
    void applyCodePage(const QString& name);
    void createToolBar();
    void createListArea();
    void createOptionsArea();
    void createEditingArea();
    void createStatusBar();
    void bindEvents();
    void setTabOrderChain();
    void layoutAreas();
    // Shift+Insert, Ctrl+Insert, Ctrl+Delete: the Edit menu's keys, wherever the focus is.
    bool handleEditShortcut(QObject* watched, QEvent* event);
    // Presses, moves and releases on the ruler marker run its mouse handlers.
    bool handleRulerMouse(QObject* watched, QEvent* event);
    // The keys of the marker while it has the focus: arrows, Home, End, Page Up and Page Down
    // move it; Escape, Return and Enter give the focus back.
    bool handleRulerKey(QEvent* event);
    // Moves the marker as a press, a drag to the left edge `left` and a release do.
    void moveRulerMarker(int left);
    // The indent in points the marker stands for with its left edge at `left`.
    int rulerIndentAt(int left) const;
    void setUpRulerMarker();
    // Word wrap and right indent of the subtitle editor, as the ruler and newline set them.
    void applyEditorWrap();
    std::string editorLinesToPipes() const;
    // The row Add stores from the edit fields and the editor, and the index before which it
    // goes (nullopt: appended after the last row), found in the destination list as it stands
    // without row `leftOut` (none when that is past its end). Converts every text, so it throws
    // before anything changes; changes nothing itself.
    std::optional<std::size_t> rowToAdd(std::size_t leftOut, lintaro::SubtitleRow& row) const;
    void runFromControl(void (TForm1::*handler)());
    // Writes a status panel. Panel 0 is the message line: what is written there is also spoken by
    // a screen reader.
    void setPanel(int panel, const QString& text);
    // Tells a screen reader which destination row a command selected and what it holds (unless
    // the list has the focus, which tells it itself, and alsoWithFocus is false).
    void announceDestinationRow(bool alsoWithFocus = false);
    // Tells a screen reader a short text that shows nowhere else: what a command did, or that a
    // command the user asked for is not available now.
    void announce(const QString& text);
    std::string fieldBytes(const QLineEdit* field) const;
    char decimalSeparator() const;
    lintaro::MsgAnswer ask(lintaro::MsgKind kind, const QString& text, lintaro::MsgButtons b);

    lintaro::Dialogs& dialogs;
    lintaro::Taboutform* aboutform = nullptr;
    lintaro::Thelpform* helpform = nullptr;
    lintaro::TPrintForm* PrintForm = nullptr;

    lintaro::SubtitleModel* InModel = nullptr;
    lintaro::SubtitleModel* OutModel = nullptr;
    FileDialogState OpenDialog, SaveDialog, OpenDestinationDialog;
    lintaro::FontChoice fonti;
    lintaro::FindReplaceDialog* zamenjaj = nullptr;

    // Menu.
    QMenuBar* MainMenu1 = nullptr;
    QMenu *File1 = nullptr, *Edit1 = nullptr, *View1 = nullptr, *Help1 = nullptr;
    QAction *LoadfromFile1 = nullptr, *LoadDestinationfromFile1 = nullptr, *SavetoFile1 = nullptr,
            *OpenInputFileinNotepad1 = nullptr, *PrintDestinationSubtitles1 = nullptr,
            *Exit1 = nullptr;
    QAction *mundo = nullptr, *mredo = nullptr;
    QAction *mmod = nullptr, *madd = nullptr, *mdel = nullptr;
    QAction *SetSourceDestinationwindowFont1 = nullptr, *SetEditingSubtitlefont1 = nullptr,
            *Hor = nullptr, *Ver = nullptr;
    QAction *SomeHelp1 = nullptr, *About1 = nullptr;
    QAction* RulerMargin1 = nullptr;
    QMenu* CharacterEncoding1 = nullptr;
    QActionGroup* encodingGroup = nullptr;
    QAction* EncodingAutomatic = nullptr;
    QMenu* SourceCharacterEncoding1 = nullptr;
    QActionGroup* sourceEncodingGroup = nullptr;
    QAction* SourceEncodingAutomatic = nullptr;
    QMenu* Spelling1 = nullptr;
    QActionGroup* spellingGroup = nullptr;
    QAction *SpellingNone = nullptr, *FindMisspelling1 = nullptr;
    std::shared_ptr<lintaro::SpellChecker> spelling;
    QMenu* Video1 = nullptr;
    QAction *OpenVideo1 = nullptr, *CloseVideo1 = nullptr, *VideoPlay1 = nullptr,
            *VideoNextFrame1 = nullptr, *VideoPrevFrame1 = nullptr, *VideoSetStart1 = nullptr,
            *VideoSetEnd1 = nullptr, *VideoSyncPoint1 = nullptr, *VideoSyncPoint2 = nullptr,
            *VideoSync1 = nullptr, *VideoUseFramerate1 = nullptr;
    // The video dock, its picture, position slider and label: none until a video opens.
    QDockWidget* videodock = nullptr;
    lintaro::VideoView* videoview = nullptr;
    QSlider* videoposition = nullptr;
    QLabel* videoinfo = nullptr;
    struct VideoState {
        FileDialogState dialog;
        std::optional<lintaro::SyncPoint> point1, point2;
        // The rows that cover a frame, built again after the destination changed.
        lintaro::CoverIndex cover;
        bool coverStale = true;
        QTimer* subtitleTimer = nullptr;
    };
    std::unique_ptr<VideoState> video;
    lintaro::SpellingHighlighter* spellingHighlighter = nullptr;

    // Tool bar.
    QWidget* central = nullptr;
    QToolBar* StandardToolBar = nullptr;
    QToolButton *OpenButton = nullptr, *SaveButton = nullptr, *PrintButton = nullptr,
                *CutButton = nullptr, *CopyButton = nullptr, *PasteButton = nullptr,
                *UndoButton = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

    // List area.
    QFrame* Panel4 = nullptr;
    QLabel *Panel5 = nullptr, *Panel7 = nullptr;
    lintaro::SubtitleView *InPrint = nullptr, *OutPrint = nullptr;

    // Options and apply area.
    QFrame *applybackpanel = nullptr, *applypanel = nullptr, *OptionsPanel = nullptr,
           *TipkePanel = nullptr;
    QGroupBox *srcframe = nullptr, *GroupBox1 = nullptr;
    QComboBox *srcfr = nullptr, *dstfr = nullptr;
    QLineEdit *secs = nullptr, *offsettext = nullptr, *multiplytext = nullptr;
    lintaro::UpDown *UpDown1 = nullptr, *UpDown2 = nullptr;
    QPushButton *Button3 = nullptr, *Button1 = nullptr, *Button7 = nullptr;

    // Editing area.
    QFrame *Panel6 = nullptr, *Panel1 = nullptr, *Ruler = nullptr;
    RulerMarker* RightInd = nullptr;
    // The control that had the focus before the marker took it from its menu item.
    QPointer<QWidget> focusBeforeMarker;
    QLineEdit *zac = nullptr, *konc = nullptr;
    QTextEdit* Besedilo = nullptr;
    QCheckBox *newline = nullptr, *discardlb = nullptr, *ct = nullptr;
    QPushButton *Button2 = nullptr, *Button8 = nullptr, *Button5 = nullptr, *Button4 = nullptr,
                *Button6 = nullptr;
    // The ruler: half the marker's width once it was pressed, and whether it is being dragged.
    int RulerGrabOffset = 0;
    bool RulerDragging = false;
    // The editor's right indent in points and whether it wraps its lines (on at start).
    int RightIndent = 0;
    bool EditorWordWrap = true;

public:
    // How many threads "Apply new LB" lays rows out on; 0 for one per core.
    int LayoutThreads = 0;

private:
    // While Modify runs Delete: the row Delete selects is scrolled to once, by Modify.
    bool modifying = false;
    // Whether the source list holds a file that loaded (Apply needs one).
    bool sourceLoaded = false;
    // Undo (true) and Redo keys pressed while a command was changing a list, in order.
    std::vector<bool> waitingSteps;
    std::unique_ptr<lintaro::History> history;
    // Whether panel 0 says what Undo or Redo did: the next step kept makes that untrue.
    bool panelTellsStep = false;

    // Status bar.
    QStatusBar* status = nullptr;
    lintaro::StatusPanels* statusRow = nullptr;
    lintaro::Announcer* announcer = nullptr;

    // The session on disk (see session_keeper.h); last, so that it goes first, while the lists
    // and the history are still there.
    friend class lintaro::SessionKeeper;
    void reportSaved();
    struct SessionKeeperDeleter {
        void operator()(lintaro::SessionKeeper* keeper) const;
    };
    std::unique_ptr<lintaro::SessionKeeper, SessionKeeperDeleter> session;
};
