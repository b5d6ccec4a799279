// The Video menu and the video dock: opening a film, stepping and playing it, following the
// selected destination row, the destination's subtitles over the picture, start and end frames
// from the picture, synchronising the destination by two points, and the film's frame rate.
#include "MyLintaro/form1.h"
#include "document/errors.h"
#include "editor/editor_lines.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/accessibility.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/translations.h"
#include "timing/conversions.h"
#include "timing/video_frames.h"
#include "video/video_player.h"
#include "video/video_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace lintaro;

namespace {

// Width the central widget keeps whether or not the dock is beside it; fitWindowToVideo adds the
// dock's room on top.
constexpr int kClientWidth = 647;

QStringList VideoFilters() {
    return {TForm1::tr("Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts "
                       "*.wmv *.ogv)"),
            TForm1::tr("All Files (*)")};
}

} // namespace

void TForm1::createVideoMenu() {
    // Must exist before updateVideoActions below, which returns early without it and would leave
    // the actions enabled with no film open.
    video = std::make_unique<VideoState>();
    // Alt+I: Alt+D is the Delete button's.
    Video1 = new QMenu(tr("V&ideo"), MainMenu1);
    MainMenu1->addMenu(Video1);
    Video1->setObjectName("Video1");
    Video1->menuAction()->setObjectName("Video1Action");
    auto item = [this](const char* name, const QString& caption, QKeySequence key = {}) {
        QAction* a = Video1->addAction(caption);
        a->setObjectName(name);
        // Moves ownership from the menu to the window.
        a->setParent(this);
        if (!key.isEmpty()) {
            // Shown here; the window's event filter runs them wherever the focus is.
            a->setShortcut(key);
            // Keeps Qt from firing the shortcut itself while the focus is elsewhere;
            // handleVideoShortcut triggers the action instead, so one key press does not run it
            // twice.
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        return a;
    };
    OpenVideo1 = item("OpenVideo1", tr("&Open Video..."));
    CloseVideo1 = item("CloseVideo1", tr("&Close Video"));
    Video1->addSeparator()->setObjectName("N8");
    VideoPlay1 = item("VideoPlay1", tr("&Play/Pause"), QKeySequence(Qt::Key_F5));
    VideoNextFrame1 = item("VideoNextFrame1", tr("&Next Frame"), QKeySequence(Qt::Key_F9));
    VideoPrevFrame1 = item("VideoPrevFrame1", tr("P&revious Frame"), QKeySequence(Qt::Key_F8));
    Video1->addSeparator()->setObjectName("N9");
    VideoSetStart1 =
        item("VideoSetStart1", tr("Set &Start to Current Frame"), QKeySequence(Qt::Key_F6));
    VideoSetEnd1 =
        item("VideoSetEnd1", tr("Set &End to Current Frame"), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    Video1->addSeparator()->setObjectName("N11");
    VideoSyncPoint1 =
        item("VideoSyncPoint1", tr("Sync Point &1 Here"), QKeySequence(Qt::CTRL | Qt::Key_1));
    VideoSyncPoint2 =
        item("VideoSyncPoint2", tr("Sync Point &2 Here"), QKeySequence(Qt::CTRL | Qt::Key_2));
    VideoSync1 = item("VideoSync1", tr("S&ynchronise Destination by Sync Points"));
    Video1->addSeparator()->setObjectName("N12");
    VideoUseFramerate1 = item("VideoUseFramerate1", tr("Use the Video's &Frame Rate"));
    updateVideoActions();
}

// Needs the actions of createVideoMenu, and OutPrint with its model already set: a view gets a new
// selection model along with a new model, and a connection made to the earlier one would no longer
// hear the selection.
void TForm1::bindVideoEvents() {
    auto bind = [this](QAction* action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { runFromControl(handler); });
    };
    bind(OpenVideo1, &TForm1::OpenVideo1Click);
    bind(CloseVideo1, &TForm1::CloseVideo1Click);
    bind(VideoPlay1, &TForm1::VideoPlay1Click);
    bind(VideoNextFrame1, &TForm1::VideoNextFrame1Click);
    bind(VideoPrevFrame1, &TForm1::VideoPrevFrame1Click);
    bind(VideoSetStart1, &TForm1::VideoSetStart1Click);
    bind(VideoSetEnd1, &TForm1::VideoSetEnd1Click);
    bind(VideoSyncPoint1, &TForm1::VideoSyncPoint1Click);
    bind(VideoSyncPoint2, &TForm1::VideoSyncPoint2Click);
    bind(VideoSync1, &TForm1::VideoSync1Click);
    bind(VideoUseFramerate1, &TForm1::VideoUseFramerate1Click);
    // Whatever selects a destination row shows its frame; the list never waits for the video.
    connect(OutPrint->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        updateVideoActions();
        if (videoOpen()) guarded([this] { showSelectedRowFrame(); });
    });
    // A click on the row already selected shows its start again.
    connect(OutPrint, &SubtitleView::leftClicked, this, [this] {
        if (videoOpen()) guarded([this] { showSelectedRowFrame(); });
    });
    // Every change to the destination shows over the picture at once.
    const auto changed = [this] {
        // Only marks the index of covered frames as out of date. The rebuild waits for
        // showVideoSubtitles, so a burst of changes costs one rebuild, and changes made with no
        // film open are still remembered.
        video->coverStale = true;
        scheduleVideoSubtitles();
    };
    connect(OutModel, &QAbstractItemModel::dataChanged, this, changed);
    connect(OutModel, &QAbstractItemModel::rowsInserted, this, changed);
    connect(OutModel, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(OutModel, &QAbstractItemModel::modelReset, this, [this, changed] {
        // A destination replaced whole: the points belonged to the rows it had.
        video->point1.reset();
        // Inserting, removing or editing rows keeps the points, since they hold frame numbers and
        // not row indexes.
        video->point2.reset();
        changed();
        updateVideoActions();
    });
    // Typing leaves the cover index valid: it changes the text drawn for a row, not the frames the
    // row covers.
    connect(Besedilo, &QTextEdit::textChanged, this, &TForm1::scheduleVideoSubtitles);
}

// The view is null until the first film creates the dock, and after that it outlives each film, so
// both conditions are needed. Handlers call this before they touch the player.
bool TForm1::videoOpen() const {
    return videoview && videoview->player()->isOpen();
}

// Runs once, for the first film that can be opened; later films reuse the dock, the player and the
// timer.
void TForm1::createVideoDock() {
    videodock = new QDockWidget(tr("Video"), this);
    videodock->setObjectName("videodock");
    videodock->setAccessibleName(tr("Video"));
    // Without the closable feature the dock has no close button; CloseVideo1Click hides it and
    // closes the film with it.
    videodock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    videodock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* box = new QWidget(videodock);
    box->setObjectName("videobox");
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    videoview = new VideoView(box);
    videoview->setObjectName("videoview");
    videoview->setAccessibleName(tr("Video picture"));
    videoposition = new QSlider(Qt::Horizontal, box);
    videoposition->setObjectName("videoposition");
    videoposition->setAccessibleName(tr("Video position"));
    // A single position until openVideo knows the film's last frame.
    videoposition->setRange(0, 0);
    videoinfo = new QLabel(box);
    videoinfo->setObjectName("videoinfo");
    videoinfo->setAccessibleName(tr("Video frame and time"));
    videoinfo->setTextFormat(Qt::PlainText);
    videoinfo->setWordWrap(true);
    layout->addWidget(videoview, 1);
    layout->addWidget(videoposition);
    layout->addWidget(videoinfo);
    videodock->setWidget(box);
    videodock->setMinimumWidth(360);
    addDockWidget(Qt::RightDockWidgetArea, videodock);

    VideoPlayer* player = videoview->player();
    connect(player, &VideoPlayer::frameChanged, this, [this] { showVideoFrame(); });
    connect(player, &VideoPlayer::variableRateFound, this, [this] { showVideoFrame(); });
    connect(videoposition, &QSlider::valueChanged, this, [this, player](int frame) {
        // Only the user moves it: the player's own updates come with its signals blocked.
        player->seekToFrame(frame);
    });
    // The window grows by the dock beside it and shrinks back when it floats or hides.
    connect(videodock, &QDockWidget::topLevelChanged, this, [this] { fitWindowToVideo(); });
    connect(videodock, &QDockWidget::visibilityChanged, this, [this] { fitWindowToVideo(); });
    video->subtitleTimer = new QTimer(this);
    video->subtitleTimer->setSingleShot(true);
    // Fires once when control is back in the event loop. Starting it again while it is pending
    // only restarts it, so many changes within one handler lead to one redraw.
    video->subtitleTimer->setInterval(0);
    connect(video->subtitleTimer, &QTimer::timeout, this, [this] { showVideoSubtitles(); });
}

// Fixes the window's size to the central width, plus the dock and its separator when the dock is
// docked and not hidden. The height is kept. Floating or hidden, the dock takes no room and the
// window goes back to 647.
void TForm1::fitWindowToVideo() {
    if (!videodock) return;
    const bool beside = !videodock->isHidden() && !videodock->isFloating();
    const int height = this->height();
    if (!beside) {
        setFixedSize(kClientWidth, height);
        return;
    }
    setFixedSize(kClientWidth + videodock->sizeHint().width() +
                     style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this),
                 height);
    // Lays the window out now, so that the central width measured next is the new one. The
    // difference is then corrected: if the central widget came out 640 wide, the window grows by
    // 7.
    layout()->activate();
    // Whatever the separator takes: the lists and the fields keep their width.
    if (centralWidget()->width() != kClientWidth)
        setFixedSize(width() + kClientWidth - centralWidget()->width(), height);
    // A window that grew past the screen's edge moves back onto it.
    if (!isVisible() || !screen()) return;
    const QRect screenArea = screen()->availableGeometry();
    // Measured with the window's frame. A right edge at 2000 on a screen ending at 1919 moves the
    // window 81 to the left, but not past the screen's left edge.
    const int over = frameGeometry().right() - screenArea.right();
    if (over > 0) move(std::max(screenArea.left(), x() - over), y());
}

void TForm1::openVideo(const QString& fileName) {
    const BusyCursor busy;
    // The conversion and the probe both come before the first change, so if either throws, the
    // film already open, its sync points and the dock stay as they were.
    const std::string path = QStringToBytes(fileName, QStringLiteral("UTF-8"));
    // Nothing changes unless the file shows a frame.
    const VideoFacts facts = ProbeVideo(path);
    if (!videodock) createVideoDock();
    // A sync point pairs a destination frame with a frame of one film, so it means nothing for the
    // next.
    video->point1.reset();
    video->point2.reset();
    video->coverStale = true;
    VideoPlayer* player = videoview->player();
    player->open(path, facts);
    {
        // Setting the range or the value would otherwise emit valueChanged and send the newly
        // opened player a seek.
        const QSignalBlocker blocker(videoposition);
        // The slider counts in int, so a larger frame number is cut to the largest int.
        videoposition->setRange(0, int(std::min<int64_t>(facts.lastFrame, INT32_MAX)));
        videoposition->setSingleStep(1);
        // A page is about one second of film: 23.976 fps gives 24 frames. Rates below 0.5 would
        // round to 0, hence the minimum of 1.
        videoposition->setPageStep(std::max(1, int(facts.fps + 0.5)));
        videoposition->setValue(0);
    }
    videodock->show();
    fitWindowToVideo();
    updateVideoActions();
    showVideoFrame();
    // With no row selected the film stays at its beginning.
    if (OutPrint->selectedRow() >= 0) guarded([this] { showSelectedRowFrame(); });
}

void TForm1::OpenVideo1Click() {
    const auto choice = dialogs.openFile(this, {tr("Open Video"), VideoFilters(),
                                                video->dialog.fileName, video->dialog.filterIndex});
    if (!choice) return;
    // Kept before the film is opened, so the dialog starts from this choice next time even if
    // opening fails.
    video->dialog = {choice->fileName, choice->filterIndex};
    openVideo(choice->fileName);
}

void TForm1::CloseVideo1Click() {
    if (!videoOpen()) return;
    videoview->player()->close();
    // Cleared directly, because showVideoSubtitles returns early once no film is open and would
    // leave the last text standing.
    videoview->setSubtitles({});
    video->point1.reset();
    video->point2.reset();
    videodock->hide();
    fitWindowToVideo();
    updateVideoActions();
}

void TForm1::VideoPlay1Click() {
    if (videoOpen()) videoview->player()->togglePause();
}

void TForm1::VideoNextFrame1Click() {
    if (!videoOpen()) return;
    videoview->player()->nextFrame();
    // The announcement, the start and end fields and the sync points all take targetFrame and so
    // agree with one another; the slider, the label and the subtitles follow shownFrame.
    announcer->announce(tr("Frame %1").arg(videoview->player()->targetFrame()));
}

void TForm1::VideoPrevFrame1Click() {
    if (!videoOpen()) return;
    videoview->player()->previousFrame();
    announcer->announce(tr("Frame %1").arg(videoview->player()->targetFrame()));
}

void TForm1::VideoSetStart1Click() {
    // Fills the edit field only; this handler does not write to the selected row.
    if (videoOpen()) zac->setText(QString::number(videoview->player()->targetFrame()));
}

void TForm1::VideoSetEnd1Click() {
    if (videoOpen()) konc->setText(QString::number(videoview->player()->targetFrame()));
}

// Pairs the selected row's start with the player's target frame, as point 1 when which is 1 and as
// point 2 otherwise. Setting a point again replaces it.
void TForm1::setSyncPoint(int which) {
    const int selected = OutPrint->selectedRow();
    if (!videoOpen() || selected < 0) return;
    // The start is copied as a number, so the point does not follow later edits of the row. A
    // start that is no number throws here, before the old point is overwritten.
    const SyncPoint point{StrToInt(OutModel->at(std::size_t(selected)).start),
                          videoview->player()->targetFrame()};
    (which == 1 ? video->point1 : video->point2) = point;
    updateVideoActions();
    setPanel(0, tr("Sync point %1: destination frame %2 is video frame %3.")
                    .arg(which)
                    .arg(point.destination)
                    .arg(point.video));
}

void TForm1::VideoSyncPoint1Click() {
    setSyncPoint(1);
}

void TForm1::VideoSyncPoint2Click() {
    setSyncPoint(2);
}

void TForm1::VideoSync1Click() {
    // The first point is required and the second is optional: it is handed on as it is, set or
    // not.
    if (!videoOpen() || !video->point1) return;
    const SyncFit fit = FitSyncPoints(*video->point1, video->point2);
    const BusyCursor busy;
    // Every row converts before one changes: a start or end that is no number stops here.
    const auto changed = SyncRows(OutModel->list(), fit);
    {
        // Made before the first replacement and alive until the loop ends, so all the changed rows
        // fall within one record.
        const StepRecord record(*this, ListSide::Destination,
                                QT_TRANSLATE_NOOP("TForm1", "Synchronise"), false);
        for (const auto& [row, values] : changed)
            OutModel->replace(row, values);
    }
    // Numbers follow the user's locale: a factor of 1.001 shows as 1.001000, with a comma where
    // the locale uses one.
    const QLocale locale;
    //: %n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.
    setPanel(0, tr("%n rows re-timed: factor %1, offset %2 frames.", nullptr,
                   TrCount(changed.size()))
                    .arg(locale.toString(fit.factor, 'f', 6), locale.toString(fit.offset, 'f', 2)));
}

void TForm1::VideoUseFramerate1Click() {
    if (!videoOpen()) return;
    // Written with the same decimal separator that fr_change parses with. The explicit call then
    // checks both boxes and works out the new frame ratio.
    dstfr->setEditText(QString::fromStdString(
        FramerateText(videoview->player()->facts().fps, decimalSeparator())));
    fr_change();
}

// Must be called after each change to the open film, the selection or the sync points, as nothing
// else here enables or disables these actions. Opening a film is left out because it needs no
// film.
void TForm1::updateVideoActions() {
    if (!video) return;
    const bool open = videoOpen();
    // With no film open the lists are not looked at, which matters for the first call, made while
    // the menu is being built.
    const bool row = open && OutPrint && OutPrint->selectedRow() >= 0;
    for (QAction* a : {CloseVideo1, VideoPlay1, VideoNextFrame1, VideoPrevFrame1, VideoSetStart1,
                       VideoSetEnd1, VideoUseFramerate1})
        a->setEnabled(open);
    VideoSyncPoint1->setEnabled(row);
    VideoSyncPoint2->setEnabled(row);
    // Point 1 alone is enough, as in VideoSync1Click.
    VideoSync1->setEnabled(open && video->point1.has_value() && OutModel->count() > 0);
}

void TForm1::showSelectedRowFrame() {
    const int selected = OutPrint->selectedRow();
    if (selected < 0) return;
    // A start that is no number shows nothing new.
    int32_t start;
    // Only a failed conversion is swallowed, since merely selecting a row should not raise an
    // error message. Other exceptions go on to the caller.
    try {
        start = StrToInt(OutModel->at(std::size_t(selected)).start);
    } catch (const ConversionError&) {
        return;
    }
    videoview->player()->seekToFrame(start);
}

void TForm1::showVideoFrame() {
    if (!videoOpen()) return;
    const VideoPlayer* player = videoview->player();
    const int64_t frame = player->shownFrame();
    {
        // Unblocked, every frame shown during playback would come back through valueChanged as a
        // seek to itself.
        const QSignalBlocker blocker(videoposition);
        videoposition->setValue(int(std::min<int64_t>(frame, INT32_MAX)));
    }
    const VideoFacts& facts = player->facts();
    QString info = tr("Frame %1, %2, %3 fps")
                       .arg(frame)
                       .arg(QString::fromStdString(VideoTimeText(player->shownSeconds())),
                            QString::fromStdString(FramerateText(facts.fps, decimalSeparator())));
    if (facts.variableRate)
        info += u'\n' + tr("The frame rate varies: frame numbers are approximate.");
    videoinfo->setText(info);
    // Which rows cover the picture depends on the frame, so each new frame needs its subtitles
    // worked out again.
    scheduleVideoSubtitles();
}

void TForm1::scheduleVideoSubtitles() {
    // The timer is null until the dock is built, so calls from list changes before the first film
    // do nothing.
    if (video && video->subtitleTimer && videoOpen()) video->subtitleTimer->start();
}

void TForm1::showVideoSubtitles() {
    if (!videoOpen()) return;
    if (video->coverStale) {
        video->cover = CoverIndex(OutModel->list());
        // Cleared only after the index is built, so a build that throws is tried again next time.
        video->coverStale = false;
    }
    const int selected = OutPrint->selectedRow();
    // The selected row's text as it is being typed, once the user typed in the editor.
    const bool typing = selected >= 0 && Besedilo->document()->isModified();
    QStringList texts;
    // Overlapping rows give several texts; a frame no row covers gives an empty list, which clears
    // the picture. The row being typed appears only if its stored frames cover the shown frame,
    // and its editor lines are joined with "|" into a single text like the others.
    for (const std::size_t row : video->cover.rowsAt(videoview->player()->shownFrame())) {
        if (typing && row == std::size_t(selected))
            texts.append(EditorLines(Besedilo).join(u'|'));
        else
            texts.append(BytesToQString(OutModel->at(row).text, OutModel->codePage()));
    }
    videoview->setSubtitles(texts);
}

// Returns true when the key belongs to a video action and must go no further. The event has to be
// a key event, since it is cast without a check.
bool TForm1::handleVideoShortcut(QObject* watched, QEvent* event) {
    if (!video || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl with the keypad's 1 then matches Ctrl+1.
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_unknown || key->key() == 0) return false;
    const QKeySequence typed(QKeyCombination(mods, Qt::Key(key->key())));
    QAction* item = nullptr;
    // Compares with the shortcuts set on the actions themselves, so the key shown in the menu and
    // the key that works cannot drift apart. Actions without a key are left out.
    for (QAction* candidate : {VideoPlay1, VideoNextFrame1, VideoPrevFrame1, VideoSetStart1,
                               VideoSetEnd1, VideoSyncPoint1, VideoSyncPoint2})
        if (candidate->shortcut() == typed) item = candidate;
    if (!item) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // A floating dock is a window of its own, so its keys count as well. Keys in other windows, or
    // while a modal dialog is open, pass through untouched.
    const bool ours = window == this || (videodock && window == videodock);
    if (!ours || QApplication::activeModalWidget()) return false;
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press, which then
    // arrives here again and triggers the action. A key whose action is disabled is consumed too,
    // so F9 with no film open does not reach the focused control.
    event->accept();
    if (event->type() == QEvent::KeyPress && item->isEnabled()) {
        // A list's key release may still be held back: the row moved to counts.
        InPrint->reportHeldRelease();
        OutPrint->reportHeldRelease();
        // Takes the same path as a click in the menu, through the handler bound in
        // bindVideoEvents.
        item->trigger();
    }
    return true;
}
