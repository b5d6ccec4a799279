// The ruler above the subtitle editor, its right-margin marker, word wrap at the marker, and
// "Apply new LB", which re-breaks the texts of all destination rows.
#include "MyLintaro/form1.h"
#include "MyLintaro/ruler_marker.h"
#include "document/text_forms.h"
#include "editor/editor_lines.h"
#include "editor/parallel_breaker.h"
#include "lists/subtitle_model.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/row_progress.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace lintaro;

namespace {

// A black arrow pointing down at the margin, drawn to fill the 10 x 12 marker.
QPixmap MarkerPixmap(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int w = size.width(), h = size.height();
    const int shaftLeft = w / 2 - 2, shaftWidth = 4, headTop = h / 2 - 1;
    painter.drawRect(shaftLeft, 0, shaftWidth, headTop);
    const QPointF head[] = {{0, qreal(headTop)}, {qreal(w), qreal(headTop)}, {w / 2.0, qreal(h)}};
    painter.drawPolygon(head, 3);
    return pixmap;
}

} // namespace

void TForm1::setUpRulerMarker() {
    RightInd->setPixmap(MarkerPixmap(RightInd->size()));
    // Moves over the marker are seen without a button held, so that they clamp it too.
    RightInd->setMouseTracking(true);
}

bool TForm1::handleRulerMouse(QObject*, QEvent* event) {
    void (TForm1::*handler)(int, int) = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        handler = &TForm1::RightIndMouseDown;
        break;
    case QEvent::MouseMove:
        handler = &TForm1::RightIndMouseMove;
        break;
    case QEvent::MouseButtonRelease:
        handler = &TForm1::RightIndMouseUp;
        break;
    default:
        return false;
    }
    // Positions are whole pixels from the marker's top left corner, as it stands now.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    guarded([&] { (this->*handler)(at.x(), at.y()); });
    return true;
}

void TForm1::RightIndMouseDown(int X, int) {
    RulerGrabOffset = RightInd->width() / 2;
    RightInd->move(RightInd->x() + X - RulerGrabOffset, RightInd->y());
    RulerDragging = true;
}

void TForm1::RightIndMouseMove(int X, int) {
    if (RulerDragging) RightInd->move(RightInd->x() + X - RulerGrabOffset, RightInd->y());
    const int right = Ruler->width() - 10;
    if (RightInd->x() <= 10) RightInd->move(10, RightInd->y());
    if (RightInd->x() >= right) RightInd->move(right, RightInd->y());
}

void TForm1::RightIndMouseUp(int, int) {
    RulerDragging = false;
    ApplyRuler();
}

int TForm1::rulerIndentAt(int left) const {
    const int x = Ruler->contentsRect().width() - left + RulerGrabOffset - 2;
    // x pixels at 4/3 pixels per point, cut toward zero; no bound: a negative indent lets the
    // lines run past the editor's right edge.
    return 3 * x / 4 - 19;
}

void TForm1::ApplyRuler() {
    RightIndent = rulerIndentAt(RightInd->x());
    applyEditorWrap();
    RightInd->notifyValue();
}

void TForm1::RulerMargin1Click() {
    if (RightInd->isHidden()) return;
    if (QWidget* had = QApplication::focusWidget(); had && had != RightInd) focusBeforeMarker = had;
    RightInd->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::moveRulerMarker(int left) {
    // A press on the marker's middle, a move of the pointer to the new place, and the release.
    const int middle = RightInd->width() / 2;
    RightIndMouseDown(middle, 0);
    RightIndMouseMove(left - RightInd->x() + RulerGrabOffset, 0);
    RightIndMouseUp(0, 0);
}

bool TForm1::handleRulerKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int left = RightInd->x();
    const int step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int to;
    switch (key->key()) {
    case Qt::Key_Left:
        to = left - step;
        break;
    case Qt::Key_Right:
        to = left + step;
        break;
    case Qt::Key_PageUp:
        to = left - 10 * step;
        break;
    case Qt::Key_PageDown:
        to = left + 10 * step;
        break;
    case Qt::Key_Home:
        to = RightInd->lowestLeft();
        break;
    case Qt::Key_End:
        to = RightInd->highestLeft();
        break;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusBeforeMarker && focusBeforeMarker->isVisible() && focusBeforeMarker->isEnabled())
            focusBeforeMarker->setFocus(Qt::OtherFocusReason);
        else
            Besedilo->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
    guarded([&] { moveRulerMarker(to); });
    return true;
}

void TForm1::applyEditorWrap() {
    // The right indent narrows the width the editor wraps at, for all its paragraphs. Done as
    // the wrap width, it changes neither the text nor the undo history.
    if (!EditorWordWrap) {
        if (Besedilo->lineWrapMode() != QTextEdit::NoWrap)
            Besedilo->setLineWrapMode(QTextEdit::NoWrap);
        return;
    }
    if (RightIndent == 0) {
        if (Besedilo->lineWrapMode() != QTextEdit::WidgetWidth)
            Besedilo->setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    const double margin = RightIndent * Besedilo->logicalDpiX() / 72.0;
    const int width =
        std::max(1, int(std::lround(Besedilo->maximumViewportSize().width() - margin)));
    if (Besedilo->lineWrapColumnOrWidth() != width) Besedilo->setLineWrapColumnOrWidth(width);
    if (Besedilo->lineWrapMode() != QTextEdit::FixedPixelWidth)
        Besedilo->setLineWrapMode(QTextEdit::FixedPixelWidth);
}

void TForm1::newlineClick() {
    RulerMargin1->setEnabled(newline->isChecked());
    if (newline->isChecked()) {
        RightInd->show();
        EditorWordWrap = true;
        ApplyRuler();
    } else {
        if (RightInd->hasFocus()) Besedilo->setFocus(Qt::OtherFocusReason);
        RightInd->hide();
        EditorWordWrap = false;
        RightIndent = 0;
        applyEditorWrap();
    }
}

namespace {

// Rows laid out between two looks at the progress; each thread takes an equal share of them.
constexpr std::size_t kLayoutBatch = 4096;

// The texts a batch of rows gets: for each row, whether its text changes and to what.
struct BrokenBatch {
    std::size_t first = 0, size = 0;
    std::vector<std::string> texts;
    std::vector<char> changed;
    std::vector<char> editorChanged; // per thread
};

// Row i's text, broken at the ruler as the editor would show it (its old breaks dropped first
// when discard is set), in stored form.
std::string BreakRow(LineBreaker& breaker, std::string_view stored, bool discard,
                     const QString& saved, char& editorChanged, QStringList& qlines,
                     std::vector<std::string>& lines) {
    const bool dropBreaks = discard && stored.find('|') != std::string_view::npos;
    const QString text = BytesToQString(dropBreaks ? PipesToSpaces(stored) : stored);
    if (!editorChanged && AsEditorText(text) != saved) editorChanged = 1;
    qlines.clear();
    breaker.lines(text, qlines);
    lines.clear();
    for (const QString& line : qlines)
        lines.push_back(QStringToBytes(line));
    return EditorLinesToPipes(lines);
}

} // namespace

void TForm1::Button2Click() {
    const std::size_t rows = OutModel->count();
    if (rows == 0) return;
    const bool discard = discardlb->isChecked();
    const bool wrap = newline->isChecked();
    if (!discard && !wrap) return;
    const BusyCursor busy;
    // It runs alone: the window takes no input meanwhile, Escape or Cancel stops it, and the
    // Undo and Redo keys wait for it.
    RowProgress progress(this, tr("Applying new line breaks..."), rows, "ApplyProgress", true);
    StepRecord step(*this, ListSide::Destination, QT_TRANSLATE_NOOP("TForm1", "Apply new LB"),
                    false);
    struct Stopped {};
    const auto at = [&progress](std::size_t i) {
        progress.at(i);
        if (progress.canceled()) throw Stopped{};
    };
    const auto stopped = [&] {
        // What was changed so far goes back: the list is as it was, and no step is left.
        step.takeBack();
        waitingSteps.clear();
        setPanel(0, tr("Apply new LB was stopped: the destination list is as it was."));
    };

    if (!wrap) {
        try {
            OutModel->editTexts([&](std::size_t i, std::string_view stored, std::string& changed) {
                at(i);
                if (stored.find('|') == std::string_view::npos) return false;
                changed = PipesToSpaces(stored);
                return true;
            });
        } catch (const Stopped&) {
            stopped();
        }
        return;
    }

    // The editor keeps its text: each row is broken by a layout set up like it, with its font,
    // its width and the ruler's indent, which gives the lines the editor would show. The rows
    // are laid out a batch at a time, on every core, and stored in list order.
    const QString saved = EditorRawText(Besedilo);
    ApplyRuler();
    // A list of one batch or less is laid out here alone: starting threads, each loading its
    // own font, would take longer than the layout.
    const int threads = LayoutThreads == 0 && rows <= kLayoutBatch ? 1 : LayoutThreads;
    ParallelBreaker breakers(EditorLayoutSettings(Besedilo), threads);
    const SubtitleList& list = OutModel->list();
    BrokenBatch batch;
    batch.editorChanged.assign(std::size_t(breakers.threads()), 0);
    const auto layBatch = [&](std::size_t first) {
        batch.first = first;
        batch.size = std::min(kLayoutBatch, rows - first);
        batch.texts.resize(batch.size);
        batch.changed.assign(batch.size, 0);
        const std::size_t share =
            (batch.size + std::size_t(breakers.threads()) - 1) / std::size_t(breakers.threads());
        breakers.run([&](LineBreaker& breaker, int k) {
            QStringList qlines;
            std::vector<std::string> lines;
            const std::size_t from = std::size_t(k) * share;
            const std::size_t to = std::min(batch.size, from + share);
            for (std::size_t j = from; j < to; ++j) {
                const std::string_view stored = list.at(batch.first + j).text;
                std::string t = BreakRow(breaker, stored, discard, saved,
                                         batch.editorChanged[std::size_t(k)], qlines, lines);
                if (t == stored) continue;
                batch.texts[j] = std::move(t);
                batch.changed[j] = 1;
            }
        });
    };
    // Whether the editor's text would have changed on the way, which runs its change handler.
    const auto editorChanged = [&] {
        return std::find(batch.editorChanged.begin(), batch.editorChanged.end(), 1) !=
               batch.editorChanged.end();
    };
    try {
        OutModel->editTexts([&](std::size_t i, std::string_view, std::string& changed) {
            if (i % kLayoutBatch == 0) {
                at(i);
                layBatch(i);
            }
            const std::size_t j = i - batch.first;
            if (!batch.changed[j]) return false;
            changed.swap(batch.texts[j]);
            return true;
        });
    } catch (const Stopped&) {
        stopped();
        return;
    } catch (...) {
        if (editorChanged()) BesediloChange();
        throw;
    }
    if (editorChanged()) BesediloChange();
}
