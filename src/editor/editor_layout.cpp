/*
 * Breaks a text document's blocks into lines, stacks them from top to bottom, and answers
 * painting, hit-test and geometry requests from the result. An edit breaks the touched blocks
 * again, then stacks the whole document and asks for a repaint. The lines and positions live in
 * each block's QTextLayout, and size_ holds the total extent. Drawing and hit testing go through
 * blockBoundingRect, which lays out a block that has no lines yet.
 */
#include "editor/editor_layout.h"

#include "editor/editor_lines.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace lintaro {

EditorLayout::EditorLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

// Sets only the block's lines. Its position and size_ stay stale until placeBlocks runs, so each
// caller has to get there afterwards.
void EditorLayout::layOutBlock(const QTextBlock& block) const {
    QTextLayout* layout = block.layout();
    // As LineBreaker lays a paragraph out: the document's font, text option and line width.
    layout->setFont(document()->defaultFont());
    layout->setTextOption(document()->defaultTextOption());
    LayOutParagraph(*layout, block.text(), DocumentLineWidth(document()));
}

void EditorLayout::placeBlocks() {
    const QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    qreal y = margin, widest = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (layout->lineCount() == 0) layOutBlock(block);
        layout->setPosition(QPointF(margin, y));
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            widest = std::max(widest, line.naturalTextWidth());
            y += line.height();
        }
    }
    const qreal pageWidth = doc->pageSize().width();
    // A line may be wider than the page, as with a page width of 0: a widest line of 300 and a
    // margin of 4 give 308.
    const QSizeF size(std::max(pageWidth, widest + 2 * margin), y + margin);
    if (size != size_) {
        // Stored before the signal, so that a slot asking for documentSize() gets the new value.
        size_ = size;
        emit documentSizeChanged(size_);
    }
}

void EditorLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    const QTextDocument* doc = document();
    // A change of the page (width, font, wrap) comes as a change of the whole document.
    const bool all = from == 0 && charsRemoved == 0 && charsAdded >= doc->characterCount() - 1;
    QTextBlock block = all ? doc->begin() : doc->findBlock(from);
    // The block where the inserted text ends. If that position is past the document, the block is
    // invalid, never equals the current one, and the loop runs on to the end.
    const QTextBlock last = all ? doc->lastBlock() : doc->findBlock(from + charsAdded);
    for (; block.isValid(); block = block.next()) {
        layOutBlock(block);
        if (block == last) break;
    }
    // All blocks are stacked again, as a changed height moves those below it.
    placeBlocks();
    emit update(QRectF(0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

QRectF EditorLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid()) return {};
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) {
        layOutBlock(block);
        // Fresh lines need a position before the rectangle is read, and placing changes size_ and
        // may emit, hence the cast. EditorLines counts on this call to have its blocks laid out.
        const_cast<EditorLayout*>(this)->placeBlocks();
    }
    qreal height = 0;
    for (int i = 0; i < layout->lineCount(); ++i)
        height += layout->lineAt(i).height();
    return QRectF(layout->position(), QSizeF(size_.width(), height));
}

QRectF EditorLayout::frameBoundingRect(QTextFrame*) const {
    return QRectF(QPointF(0, 0), size_);
}

int EditorLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    const QTextDocument* doc = document();
    QTextBlock block = doc->begin();
    // The block at the point's height, or the nearest one above or below.
    for (QTextBlock next = block.next(); next.isValid(); next = next.next()) {
        if (blockBoundingRect(next).top() > point.y()) break;
        block = next;
    }
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) return block.position();
    // Line coordinates start at 0 within each block, so the block's position comes off first.
    const QPointF at = point - layout->position();
    QTextLine line = layout->lineAt(0);
    for (int i = 1; i < layout->lineCount(); ++i) {
        if (layout->lineAt(i).y() > at.y()) break;
        line = layout->lineAt(i);
    }
    // Only an exact hit can miss; otherwise a point beside the text takes the nearest cursor
    // position in the chosen line.
    if (accuracy == Qt::ExactHit &&
        (at.y() < line.y() || at.y() > line.y() + line.height() || at.x() < line.x() ||
         at.x() > line.x() + line.naturalTextWidth()))
        return -1;
    return block.position() + line.xToCursor(at.x());
}

void EditorLayout::draw(QPainter* painter, const PaintContext& context) {
    const QTextDocument* doc = document();
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        const QRectF r = blockBoundingRect(block);
        if (context.clip.isValid() &&
            (r.bottom() < context.clip.top() || r.top() > context.clip.bottom()))
            continue;
        const int start = block.position(), length = block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& s : context.selections) {
            const int from = std::max(s.cursor.selectionStart() - start, 0);
            // Clips the selection to this block, relative to its start: 3 to 12 on a block at 5
            // with length 4 gives 0 to 4.
            const int to = std::min(s.cursor.selectionEnd() - start, length);
            if (from >= to) continue;
            QTextLayout::FormatRange range;
            range.start = from;
            range.length = to - from;
            range.format = s.format;
            selections.append(range);
        }
        // The offset is zero because the layout already carries its place in the document.
        layout->draw(painter, QPointF(), selections, context.clip);
        const int cursor = context.cursorPosition;
        // The length counts the paragraph separator, so a cursor after the last character belongs
        // here and the next position to the next block; a negative position matches none.
        if (cursor >= start && cursor < start + length)
            layout->drawCursor(painter, QPointF(), cursor - start, cursorWidth);
    }
    painter->restore();
}

void UseEditorLayout(QTextEdit* editor) {
    QTextDocument* doc = editor->document();
    // The document takes ownership of the new layout and deletes its previous one, so pointers to
    // the old layout must not be kept.
    doc->setDocumentLayout(new EditorLayout(doc));
}

} // namespace lintaro
