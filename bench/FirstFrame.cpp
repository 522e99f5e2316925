/*
 * Measures how long a process takes from its start to the first show and the first paint of one
 * window. ProcessStart fixes the zero point on the monotonic clock and MillisecondsSince counts
 * from it. The event filter records the two moments and ends the event loop after the first paint,
 * so PrintTimes has its full results only once the loop has returned.
 */
#include "bench/FirstFrame.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace bench {

namespace {

std::int64_t nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "12x" leaves end short of the text
    // and is refused, as is a number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Field 22 of /proc/self/stat, in clock ticks since boot. The command name in field 2 may
// hold spaces and parentheses, so fields are counted from the last ')'.
std::optional<std::int64_t> kernelStartTicks() {
    std::ifstream file("/proc/self/stat");
    const std::string line{std::istreambuf_iterator<char>(file), {}};
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    // What follows the ')' is field 3, which is why the count starts there.
    std::size_t at = nameEnd + 1;
    for (int field = 3; field <= 22; ++field) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string::npos) {
            return std::nullopt;
        }
        // The last field may have no space after it; find then gives npos, and min cuts that down
        // to the end of the line.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (field == 22) {
            return wholeNumber(std::string_view(line).substr(at, end - at));
        }
        at = end;
    }
    return std::nullopt;
}

std::string format(const std::optional<double>& ms) {
    if (!ms) {
        return "none";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", *ms);
    return text;
}

}  // namespace

std::int64_t ProcessStart() {
    if (const char* passed = std::getenv(kExecTimeVariable)) {
        // A value that is not wholly a number is passed over, and the kernel's start time is used
        // instead.
        if (const auto start = wholeNumber(passed)) {
            return *start;
        }
    }
    // Both clocks are read together so the boot-time age converts to a monotonic moment.
    const std::int64_t monotonic = nanoseconds(CLOCK_MONOTONIC);
    const std::int64_t sinceBoot = nanoseconds(CLOCK_BOOTTIME);
    const auto ticks = kernelStartTicks();
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ticks || perSecond <= 0) {
        // With no usable start time the count begins at this moment.
        return monotonic;
    }
    // With 100 ticks a second, 500 ticks is 5 s after boot; if 5.2 s have passed since boot, the
    // process is 0.2 s old and started 0.2 s before the monotonic reading.
    return monotonic - (sinceBoot - *ticks * (1'000'000'000 / perSecond));
}

double MillisecondsSince(std::int64_t start) {
    return static_cast<double>(nanoseconds(CLOCK_MONOTONIC) - start) / 1e6;
}

FirstFrameWatch::FirstFrameWatch(QString windowTitle, std::int64_t processStart)
    : m_title(std::move(windowTitle)), m_start(processStart) {}

bool FirstFrameWatch::inWatchedWindow(QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget != nullptr && widget->window()->windowTitle() == m_title;
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    // Child widgets of the window get show events too and pass the title test, so isWindow picks
    // out the window itself.
    if (event->type() == QEvent::Show && !m_shownMs && inWatchedWindow(watched) &&
        static_cast<QWidget*>(watched)->isWindow()) {
        m_shownMs = MillisecondsSince(m_start);
    } else if (event->type() == QEvent::Paint && !m_paintSeen && inWatchedWindow(watched)) {
        // Set before the call is queued, so that further paints don't queue a second one.
        m_paintSeen = true;
        // The widgets of one frame are painted and flushed within the event that caused the
        // paint; a queued call runs only once that event has been handled.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_paintedMs = MillisecondsSince(m_start);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }
    // Events are only observed: the base class returns false, and each goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

void PrintTimes(double mainMs, double applicationMs, const FirstFrameWatch& watch,
                const char* extra) {
    std::printf("main-ms=%.3f app-ms=%.3f shown-ms=%s paint-ms=%s%s%s\n", mainMs, applicationMs,
                format(watch.shownMs()).c_str(), format(watch.paintedMs()).c_str(),
                *extra != '\0' ? " " : "", extra);
    std::fflush(stdout);
}

}  // namespace bench
