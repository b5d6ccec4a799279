/*
 * Turns subtitle text with inline control codes into styled runs and draws them as outlined text
 * over a picture. Painting parses the texts first and gathers their lines, because the number of
 * lines decides where the first one goes. Each line is then drawn as vector paths, one black
 * stroke under all of its coloured fills. The style lives only inside one call of the parser, so
 * nothing carries over from one subtitle to the next.
 */
#include "video/subtitle_overlay.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <algorithm>

namespace lintaro {

namespace {

struct Style {
    bool bold = false, italic = false, underline = false, strikeOut = false;
    QColor color = Qt::white;
};

// Applies one control code's value ("i", "b,i", "$0000FF") to a style.
void Apply(QChar kind, const QString& value, Style& style) {
    // The letter's case is dropped here; the parser looks at it to decide how far the code
    // reaches.
    switch (kind.toLower().unicode()) {
    case 'y':
        // Styles only add up: {y:i} after {y:b} gives bold italic, and parts not listed here are
        // skipped.
        for (const QString& part : value.split(u',')) {
            const QString p = part.trimmed().toLower();
            if (p == u"b")
                style.bold = true;
            else if (p == u"i")
                style.italic = true;
            else if (p == u"u")
                style.underline = true;
            else if (p == u"s")
                style.strikeOut = true;
        }
        break;
    case 'c': {
        QString hex = value.trimmed();
        if (hex.startsWith(u'$')) hex.remove(0, 1);
        bool ok = false;
        const uint bgr = hex.toUInt(&ok, 16);
        // The low byte is red: $0000FF gives 255 for red and 0 for green and blue. Anything that
        // isn't hex, or has more than six digits, leaves the colour as it was.
        if (ok && hex.size() <= 6) style.color = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, bgr >> 16);
        break;
    }
    default:
        break; // font, size, position, charset: not drawn differently here
    }
}

// The length of a control code "{x:...}" at text[i], or 0 where none begins.
qsizetype CodeLength(const QString& text, qsizetype i) {
    if (i + 3 >= text.size() || text[i] != u'{' || !text[i + 1].isLetter() || text[i + 2] != u':')
        return 0;
    const qsizetype close = text.indexOf(u'}', i + 3);
    // For "{y:i}" at 0 the brace is at 4, so the length is 5. Without a closing brace the text
    // counts as plain and is shown.
    return close < 0 ? 0 : close - i + 1;
}

} // namespace

QList<OverlayLine> ParseSubtitleText(const QString& text) {
    QList<OverlayLine> lines;
    Style whole;
    for (const QString& piece : text.split(u'|')) {
        // A line starts from the codes set for the whole subtitle so far; lower-case codes end
        // with their line.
        Style style = whole;
        OverlayLine line;
        QString run;
        // Has to run before a code changes the style, so that the text gathered so far keeps the
        // old one.
        const auto flush = [&] {
            if (run.isEmpty()) return;
            line.append(
                {run, style.bold, style.italic, style.underline, style.strikeOut, style.color});
            run.clear();
        };
        for (qsizetype i = 0; i < piece.size();) {
            if (const qsizetype n = CodeLength(piece, i)) {
                flush();
                const QChar kind = piece[i + 1];
                // "{x:" and "}" take four characters: "{y:b,i}" has length 7 and the value "b,i".
                const QString value = piece.mid(i + 3, n - 4);
                Apply(kind, value, style);
                // A capital also changes what later lines start from; the lines before it keep
                // their style.
                if (kind.isUpper()) Apply(kind, value, whole);
                i += n;
                continue;
            }
            // Line ends inside a line (a file with CR LF in its text) show as spaces.
            const QChar c = piece[i];
            run += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
            ++i;
        }
        flush();
        lines.append(line);
    }
    return lines;
}

void PaintSubtitles(QPainter& painter, const QRect& picture, const QStringList& texts) {
    QList<OverlayLine> lines;
    for (const QString& text : texts)
        lines += ParseSubtitleText(text);
    // Empty lines at the end would push the text up; those in between stay and keep their height.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || picture.isEmpty()) return;

    QFont base(QStringList{"DejaVu Sans", "Liberation Sans", "sans-serif"});
    // A picture 720 high gives 51 pixels; under 140 the floor of 10 holds.
    base.setPixelSize(std::max(10, picture.height() / 14));
    const qreal lineHeight = QFontMetricsF(base).lineSpacing();
    const qreal outline = std::max<qreal>(2.0, base.pixelSize() / 7.0);
    // This is the first line's baseline, counted up from the last line, whose descent ends a
    // twentieth of the picture's height above the bottom.
    qreal baseline = picture.bottom() - picture.height() / 20.0 - QFontMetricsF(base).descent() -
                     lineHeight * (lines.size() - 1);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const OverlayLine& line : lines) {
        QPainterPath outlined;
        QList<QPair<QPainterPath, QColor>> fills;
        qreal x = 0;
        for (const OverlayRun& run : line) {
            QFont font = base;
            font.setBold(run.bold);
            font.setItalic(run.italic);
            font.setUnderline(run.underline);
            font.setStrikeOut(run.strikeOut);
            QPainterPath path;
            path.addText(x, 0, font, run.text);
            x += QFontMetricsF(font).horizontalAdvance(run.text);
            outlined.addPath(path);
            fills.append({path, run.color});
        }
        const QPointF at(picture.center().x() - x / 2, baseline);
        painter.translate(at);
        // The whole line is stroked before any fill, so that one run's outline can't cover its
        // neighbour's letters.
        painter.strokePath(outlined,
                           QPen(Qt::black, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& [path, color] : fills)
            painter.fillPath(path, color);
        painter.translate(-at);
        baseline += lineHeight;
    }
    painter.restore();
}

} // namespace lintaro
