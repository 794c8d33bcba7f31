#pragma once
// RVTicketFly: the ticket badge that flies off the RV-ticket counter when a ticket is spent: it starts at a
// screen point, rises 160 units while growing and fading over 0.8 s of real time (the spend runs at any time
// scale), then hides. The UI root plays it; the rewarded-ad buttons of the ads code may replace it.

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

namespace engine {
class Image;
}

namespace Vexa {

/// The flying ticket badge of an RV-ticket spend.
class RVTicketFly : public UIItem {
public:
    /// The badge picture.
    engine::Image* badge = nullptr;
    /// Screen point the flight starts at (pixels, z ignored).
    engine::Vector3 startScreenPoint;

    /// Plays the flight from startScreenPoint.
    void Play();
    /// The running flight.
    engine::Sequence Flight() const { return flight; }

    void OnDestroy() override;

    static engine::FieldList<RVTicketFly> Fields();

private:
    engine::Sequence flight;
};

} // namespace Vexa
