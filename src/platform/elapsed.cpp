/*
 * Keeps the time of day at construction, in seconds with a millisecond fraction, and formats it
 * against a fresh reading at each text() call.
 */
#include "platform/elapsed.h"

#include "timing/conversions.h"

#include <QTime>

namespace lintaro {

namespace {

double secondsOfDay() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace

Stopwatch::Stopwatch() : start_(secondsOfDay()) {}

QString Stopwatch::text() const {
    return QString::fromStdString(ElapsedTimeText(start_, secondsOfDay()));
}

} // namespace lintaro
