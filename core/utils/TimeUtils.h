#pragma once
// Time helpers: splitting and formatting run times, the current date (which the developer time hack can
// replace), the 64-bit binary date form of older saves, and setting the time scale with the physics step.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace DromelX {

/// A UTC date and time, 100-nanosecond resolution as stored dates need.
using DateTime =
    std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<int64_t, std::ratio<1, 10000000>>>;

/// Static time helpers.
class TimeUtils {
public:
    /// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

    /// The developer time hack's date when one is set, else the current UTC date-time.
    static DateTime CurrentTime();
    /// Sets or clears the simulated date the time hack (and tests) use.
    static void SetSimulatedNow(std::optional<DateTime> simulatedNow);

    /// Time scale and fixed physics step (scale / 60 s) together, so physics keeps 60 steps per real second.
    static void SetTimeScale(float scale);

    /// Rounds to 2 decimals (half to even) and splits into whole minutes, seconds and hundredths.
    static void SplitSeconds(float timeInSeconds, int& minutes, int& seconds, int& hundreds);
    /// SplitSeconds with hours taken out of the minutes.
    static void GetIndividualValuesForTime(float timeInSeconds, int& hours, int& minutes, int& seconds, int& hundreds);
    /// Hundredths of the time rounded at 2 decimals, at least two digits.
    static std::string GetHundreds(float timeInSeconds);
    /// "[h:]m:ss[.hh]"; minutes with two digits when minutesWithTwoZeros.
    static std::string GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds,
                                     bool minutesWithTwoZeros);

    /// Seconds from now to the date in its 64-bit binary form (negative once passed).
    static float GetRemainingTimeInSeconds(int64_t binaryLongTime);
    /// Seconds from the date in its 64-bit binary form to now.
    static float GetPassedTimeInSeconds(int64_t binaryLongTime);

    /// The 64-bit binary form: ticks since 0001-01-01 with the UTC kind in the two top bits.
    static int64_t ToBinary(DateTime time);
    /// The date of a 64-bit binary form (the kind bits are ignored; every stored date is UTC).
    static DateTime FromBinary(int64_t binaryLongTime);
    /// Ticks since 0001-01-01.
    static int64_t ToTicks(DateTime time);
    /// The date of a tick count since 0001-01-01.
    static DateTime FromTicks(int64_t ticks);
    /// A UTC date from its parts.
    static DateTime MakeUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Year, month (1..12) and day (1..31) of a date in UTC.
    static void GetUtcDate(DateTime time, int& year, int& month, int& day);
    /// "YYYY-MM-DDTHH:MM:SS.fffffffZ"; read back exactly by ParseDate.
    static std::string FormatDate(DateTime time);
    /// The date of a FormatDate text; empty when the text is not one.
    static std::optional<DateTime> ParseDate(const std::string& text);
};

} // namespace DromelX
