#pragma once
// The start countdown of the modes that count the ball in (races and arena) on the interface's countdown widget:
// after a lead, "3" and "2" (long countdown only), then "1", then the go action and "GO!"; each number raises the
// count tick event and pops in over one step (in-sine); the widget hides at the end. The mode keeps the sequence
// so that it can stop it, or pause it and play it on later from where it stood.

#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace Vexa {

class GameStartCountdown;

/// Builds, stops and pauses a start countdown.
class StartCountdown {
public:
    /// The countdown on widget (may be null: the timing and atGo still run). lead and step in seconds; goText is
    /// the localised "GO!".
    static engine::Sequence Make(GameStartCountdown* widget, bool longCountdown, float lead, float step,
                                 std::function<void()> atGo, const std::string& goText);
    /// Ends a countdown and its pending resume, and hides widget.
    static void Stop(GameStartCountdown* widget, engine::Sequence& countdown, engine::Tween& resume);
    /// A pause of a running countdown keeps its position (loops included) in elapsed and holds it; the resume moves
    /// it back there and plays it on after delay seconds of real time.
    static void Pause(bool state, engine::Sequence& countdown, engine::Tween& resume, float& elapsed, float delay);
};

} // namespace Vexa
