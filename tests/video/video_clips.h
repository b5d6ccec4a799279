#pragma once
// Test clips made with ffmpeg at test time (tests/video/make_clip.sh), and reading which frame a
// grabbed picture shows from the blocks each frame carries: 16 blocks over the upper half of the
// picture, eight in a row, block k bright when bit k of the frame's number is set.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

// Makes a clip at `path`; returns ffmpeg's complaint, empty on success.
inline QString MakeClip(const QString& path, const QString& rate, int seconds,
                        const QString& size = QStringLiteral("320x240"),
                        const QString& mode = QStringLiteral("cfr")) {
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("bash"),
                 {QStringLiteral(LINTARO_SOURCE_DIR "/tests/video/make_clip.sh"), path, rate,
                  QString::number(seconds), size, mode});
    if (!ffmpeg.waitForFinished(180000)) return QStringLiteral("ffmpeg did not finish");
    return ffmpeg.exitCode() == 0 ? QString() : QString::fromLocal8Bit(ffmpeg.readAll());
}

// The frame number a picture shows, read inside `picture` (where the video lies in the image);
// -1 where a block is neither clearly bright nor clearly dark.
inline int ReadFrameNumber(const QImage& image, const QRectF& picture) {
    int frame = 0;
    for (int k = 0; k < 16; ++k) {
        const qreal x = picture.x() + (k % 8 + 0.5) * picture.width() / 8;
        const qreal y = picture.y() + (k / 8 + 0.5) * picture.height() / 4;
        const int grey = qGray(image.pixel(QPoint(int(x), int(y))));
        if (grey > 150)
            frame |= 1 << k;
        else if (grey > 100)
            return -1;
    }
    return frame;
}
