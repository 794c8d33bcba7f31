/*
 * Handles run times as float seconds and UTC dates as counts of 100 ns ticks. GetTimeString and
 * GetIndividualValuesForTime both build on SplitSeconds, so they round alike, while GetHundreds
 * rounds by itself. The remaining and passed times measure against CurrentTime, so a simulated
 * date shifts them too. That simulated date is the only state kept here, and it has no lock.
 * Binary dates pass through the tick conversions, and ParseDate checks a text before MakeUtc
 * builds the date.
 */
#include "core/utils/TimeUtils.h"

#include "core/utils/Utils.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdio>

namespace DromelX {

namespace {

std::optional<DateTime>& Simulated() {
    static std::optional<DateTime> simulated;
    return simulated;
}

std::string Pad(int value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
    return buffer;
}

} // namespace

DateTime TimeUtils::CurrentTime() {
    if (Simulated()) {
        return *Simulated();
    }
    // The system clock may count in another unit, so its value is cast to 100 ns ticks.
    return std::chrono::time_point_cast<DateTime::duration>(std::chrono::system_clock::now());
}

void TimeUtils::SetSimulatedNow(std::optional<DateTime> simulatedNow) {
    Simulated() = simulatedNow;
}

void TimeUtils::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

void TimeUtils::SplitSeconds(float timeInSeconds, int& minutes, int& seconds, int& hundreds) {
    // Rounding comes before the split so that it can carry: 59.999 becomes 60.00 and reads as 1
    // minute 0 seconds, not 59 seconds and 100 hundredths.
    double t = FloatExtensions::RoundDouble_(static_cast<double>(timeInSeconds), 2);
    int whole = static_cast<int>(std::floor(t));
    minutes = whole / 60;
    seconds = whole % 60;
    // The small addition makes up for binary fractions: 1.15 leaves just under 15 after the
    // multiplication, and the cast alone would cut it to 14.
    hundreds = static_cast<int>((t - std::trunc(t)) * 100.0 + 1e-9); // t already holds two decimals
}

void TimeUtils::GetIndividualValuesForTime(float timeInSeconds, int& hours, int& minutes, int& seconds, int& hundreds) {
    SplitSeconds(timeInSeconds, minutes, seconds, hundreds);
    // SplitSeconds returns total minutes, so hours must be taken before the remainder overwrites
    // them: 3725.5 s gives 62 minutes, then 1 hour and 2 minutes.
    hours = minutes / 60;
    minutes = minutes % 60;
}

std::string TimeUtils::GetHundreds(float timeInSeconds) {
    double t = static_cast<double>(timeInSeconds);
    double fraction = t - std::trunc(t);
    return Pad(static_cast<int>(std::nearbyint(fraction * 100.0)), 2);
}

std::string TimeUtils::GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds,
                                     bool minutesWithTwoZeros) {
    int minutes = 0;
    int seconds = 0;
    int hundreds = 0;
    SplitSeconds(timeInSeconds, minutes, seconds, hundreds);
    int hours = minutes / 60;
    std::string text;
    // Without hours the minutes keep counting past 59: 3725 s reads "62:05", or "1:02:05" with
    // hours and two-digit minutes.
    if (includeHours) {
        text += std::to_string(hours) + ":";
        minutes %= 60;
    }
    text += Pad(minutes, minutesWithTwoZeros ? 2 : 1) + ":" + Pad(seconds, 2);
    if (includeHundreds) {
        text += "." + Pad(hundreds, 2);
    }
    return text;
}

int64_t TimeUtils::ToTicks(DateTime time) {
    return time.time_since_epoch().count() + UNIX_EPOCH_TICKS;
}

DateTime TimeUtils::FromTicks(int64_t ticks) {
    return DateTime(DateTime::duration(ticks - UNIX_EPOCH_TICKS));
}

int64_t TimeUtils::ToBinary(DateTime time) {
    // Bit 62 marks UTC. Tick counts up to the year 9999 stay below it, so the OR leaves the date
    // itself unchanged.
    return ToTicks(time) | (int64_t(1) << 62);
}

DateTime TimeUtils::FromBinary(int64_t binaryLongTime) {
    // The mask drops bits 62 and 63, which must go before the rest can be read as ticks.
    return FromTicks(binaryLongTime & 0x3FFFFFFFFFFFFFFFLL);
}

float TimeUtils::GetRemainingTimeInSeconds(int64_t binaryLongTime) {
    // The dates are subtracted as whole ticks and only the difference becomes a float, which could
    // not hold a full date to the second.
    auto delta = FromBinary(binaryLongTime) - CurrentTime();
    return static_cast<float>(std::chrono::duration<double>(delta).count());
}

float TimeUtils::GetPassedTimeInSeconds(int64_t binaryLongTime) {
    return -GetRemainingTimeInSeconds(binaryLongTime);
}

DateTime TimeUtils::MakeUtc(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    sys_days days = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                   std::chrono::day(static_cast<unsigned>(day))};
    return time_point_cast<DateTime::duration>(days + hours(hour) + minutes(minute) + seconds(second));
}

void TimeUtils::GetUtcDate(DateTime time, int& year, int& month, int& day) {
    using namespace std::chrono;
    // Flooring matters before 1970, where counts are negative: noon on 1969-12-31 must stay on
    // that day, and truncation would move it to 1970-01-01.
    year_month_day ymd{floor<days>(time)};
    year = static_cast<int>(ymd.year());
    month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    day = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

std::string TimeUtils::FormatDate(DateTime time) {
    using namespace std::chrono;
    auto dayPoint = floor<days>(time);
    year_month_day ymd{dayPoint};
    // As the day was floored, the rest is never negative and stays below 24 hours. A rest of
    // 452965000000 ticks is 45296 s and 5000000 ticks, printed as 12:34:56.5000000.
    auto rest = time - dayPoint;
    int64_t ticks = rest.count();
    int64_t secondsOfDay = ticks / 10000000;
    int64_t fraction = ticks % 10000000;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long long>(secondsOfDay / 3600), static_cast<long long>(secondsOfDay / 60 % 60),
                  static_cast<long long>(secondsOfDay % 60), static_cast<long long>(fraction));
    return buffer;
}

std::optional<DateTime> TimeUtils::ParseDate(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    long long fraction = 0;
    int used = 0;
    // The length test matters because scanf widths are only upper limits and would accept shorter
    // fields. The %n is not counted among the 7 results, and it is stored only after the final Z
    // has matched, so used stays 0 without it.
    if (text.size() != 28 ||
        std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d.%7lldZ%n", &year, &month, &day, &hour, &minute, &second,
                    &fraction, &used) != 7 ||
        used != 28) {
        return std::nullopt;
    }
    std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Turns down days the month does not have, such as 2023-02-29, before any date arithmetic.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59 || fraction < 0) {
        return std::nullopt;
    }
    return MakeUtc(year, static_cast<int>(month), static_cast<int>(day), hour, minute, second) +
           DateTime::duration(fraction);
}

} // namespace DromelX
