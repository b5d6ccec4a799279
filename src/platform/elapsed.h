#pragma once
// The elapsed time that commands report: the time of day is read when the stopwatch is made, and
// text() gives the time since then as h:mm:ss (such as 0:00:01).
#include <QString>

namespace lintaro {

class Stopwatch {
public:
    Stopwatch();
    QString text() const;

private:
    double start_;
};

} // namespace lintaro
