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

#include <cmath>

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
        throw Error("The print job could not start on " + printer.printerName().toStdString());

    const QPointF dpi = LayoutDpi();
    const double sx = printer.logicalDpiX() / dpi.x();
    const double sy = printer.logicalDpiY() / dpi.y();
    const QSizeF page(printer.width() / sx, printer.height() / sy);
    doc.setPageSize(page);
    painter.scale(sx, sy);

    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const double blocks = doc.blockCount();

    QTextBlock next = doc.begin(); // the first block not yet laid out onto a printed page
    int pages = 0;                 // known once the whole text is laid out
    for (int done = 0; pages == 0 || done < pages; ++done) {
        const double top = done * page.height();
        const double bottom = top + page.height();
        // Lays the text out as far as this page reaches, a page at a time.
        while (next.isValid() && layout->blockBoundingRect(next).top() < bottom)
            next = next.next();
        if (!next.isValid()) pages = std::max(1, layout->pageCount());

        if (done > 0 && !printer.newPage())
            throw Error("The printer could not start page " + std::to_string(done + 1));
        painter.save();
        painter.translate(0, -top);
        context.clip = QRectF(0, top, page.width(), page.height());
        painter.setClipRect(context.clip);
        layout->draw(&painter, context);
        painter.restore();

        if (progress)
            progress(done + 1, next.isValid() ? next.blockNumber() / blocks : 1.0);
    }
    if (!painter.end()) throw Error("The print job could not be finished");
}

} // namespace lintaro
