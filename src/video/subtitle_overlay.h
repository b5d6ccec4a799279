#pragma once
// The destination's subtitles drawn over the picture: lines split at "|", the file's control
// codes applied ({y:i}, {y:b}, {y:u}, {y:s}, {c:$BBGGRR}; capitals for the whole subtitle) and
// every other code left out, never shown as text.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

namespace lintaro {

struct OverlayRun {
    QString text;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    QColor color = Qt::white;
    friend bool operator==(const OverlayRun&, const OverlayRun&) = default;
};
using OverlayLine = QList<OverlayRun>;

// One subtitle's text (decoded) as its display lines of styled runs.
QList<OverlayLine> ParseSubtitleText(const QString& text);

// Draws the subtitles, in order, centred over the lower part of `picture`, outlined so that they
// read on any picture.
void PaintSubtitles(QPainter& painter, const QRect& picture, const QStringList& texts);

} // namespace lintaro
