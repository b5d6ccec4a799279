#include "tiskanje/print_pages.h"

#include "document/errors.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <string>

namespace lintaro {

namespace {

// The resolution a document without a device of its own is laid out in: the screen's.
QPointF LayoutDpi() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {std::round(screen->logicalDotsPerInchX()),
                std::round(screen->logicalDotsPerInchY())};
    return {96, 96};
}

} // namespace

void PrintPages(const QPlainTextEdit& box, QPrinter& printer,
                const std::function<void(int pagesDone, double laidOut)>& progress) {
    // A copy of the text in a paged layout; the box itself stays as the user sees it.
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(box.document()->defaultFont());
    doc.setDefaultTextOption(box.document()->defaultTextOption());
    doc.setDocumentMargin(0);
    doc.setPlainText(box.toPlainText());

    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QT_TRANSLATE_NOOP("Error", "The print job could not start on %1"),
                    {printer.printerName().toStdString()});

    const QPointF dpi = LayoutDpi();
    const double sx = printer.logicalDpiX() / dpi.x();
    const double sy = printer.logicalDpiY() / dpi.y();
    const double pageWidth = printer.width() / sx;
    const double pageHeight = printer.height() / sy;
    // One long column as wide as a page, cut into pages between lines here: a line never
    // straddles two pages.
    doc.setTextWidth(pageWidth);
    painter.scale(sx, sy);

    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const double blocks = doc.blockCount();
    int pagesDone = 0;
    // Prints the lines from the given one (at top) up to, not including, the line starting at
    // end. The page draws exactly those lines itself: a document layout asked to draw a clip
    // also draws the line just above it, which clipped away on paper would still be text of
    // the page (found twice by search and copy in the job).
    auto printPage = [&](QTextBlock block, int line, double top, double end, double laidOut) {
        if (pagesDone > 0 && !printer.newPage())
            throw Error(QT_TRANSLATE_NOOP("Error", "The printer could not start page %1"),
                        {std::to_string(pagesDone + 1)});
        painter.save();
        painter.translate(0, -top);
        painter.setClipRect(QRectF(0, top, pageWidth, end - top));
        painter.setPen(Qt::black);
        for (bool more = true; more && block.isValid(); block = block.next(), line = 0) {
            const QTextLayout* lines = block.layout();
            const QPointF at = lines->position();
            for (; line < lines->lineCount(); ++line) {
                const QTextLine l = lines->lineAt(line);
                if (at.y() + l.y() >= end) {
                    more = false;
                    break;
                }
                l.draw(&painter, at);
            }
        }
        painter.restore();
        ++pagesDone;
        if (progress) progress(pagesDone, laidOut);
    };

    double pageTop = 0;
    double textBottom = 0;
    QTextBlock pageBlock = doc.begin();
    int pageLine = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the text out this far
        const QTextLayout* lines = block.layout();
        const double y = lines->position().y();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = y + line.y();
            const double bottom = top + line.height();
            if (bottom > pageTop + pageHeight && top > pageTop) {
                printPage(pageBlock, pageLine, pageTop, top, block.blockNumber() / blocks);
                pageTop = top;
                pageBlock = block;
                pageLine = i;
            }
            textBottom = std::max(textBottom, bottom);
        }
    }
    printPage(pageBlock, pageLine, pageTop, std::max(textBottom, pageTop + pageHeight), 1.0);
    if (!painter.end())
        throw Error(QT_TRANSLATE_NOOP("Error", "The print job could not be finished"));
}

} // namespace lintaro
