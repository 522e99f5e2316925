#pragma once

// Shared by the game probe and the reference program, and by nothing in the game itself.

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace bench {

// The runner hands its CLOCK_MONOTONIC reading, taken just before it starts a probe, in
// this variable; the game never reads it.
inline constexpr const char* kExecTimeVariable = "VELMORAN_BENCH_EXEC_NS";

// When the process was started, in CLOCK_MONOTONIC nanoseconds: the runner's reading when it
// passes one, otherwise the kernel's start time of the process, only as fine as a clock tick.
std::int64_t ProcessStart();

double MillisecondsSince(std::int64_t start);

// Watches every event of the application for the window of the given title, and ends the
// event loop with status 0 once its first frame has been painted.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QString windowTitle, std::int64_t processStart);

    // Milliseconds since process start; none until the moment has passed.
    std::optional<double> shownMs() const { return m_shownMs; }
    std::optional<double> paintedMs() const { return m_paintedMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWatchedWindow(QObject* watched) const;

    QString m_title;
    std::int64_t m_start;
    bool m_paintSeen = false;
    std::optional<double> m_shownMs;
    std::optional<double> m_paintedMs;
};

// The one line a probe prints, "name=value" pairs the runner reads; a moment that never came
// is printed as "none".
void PrintTimes(double mainMs, double applicationMs, const FirstFrameWatch& watch,
                const char* extra);

}  // namespace bench
