#pragma once
// The subtitle editor's own document layout: each paragraph is broken into lines by
// LayOutParagraph, the same breaking that "Apply new LB" uses off screen, so that the lines the
// editor shows and the lines stored from it are always the ones the command gives.
#include <QAbstractTextDocumentLayout>
#include <QSizeF>

class QTextEdit;

namespace lintaro {

class EditorLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
    // Read by QTextEdit: the page width stays 0 while word wrap is off.
    Q_PROPERTY(bool contentHasAlignment READ contentHasAlignment CONSTANT)
public:
    explicit EditorLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return size_; }
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;
    bool contentHasAlignment() const { return false; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layOutBlock(const QTextBlock& block) const;
    void placeBlocks();

    QSizeF size_;
};

// Gives the editor this layout.
void UseEditorLayout(QTextEdit* editor);

} // namespace lintaro
