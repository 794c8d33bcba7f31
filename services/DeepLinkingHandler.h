#pragma once
// Links that open the app: the text between the link's first "?" and the next one (or the end) selects one of
// the known parameters, compared exactly; nothing else of a link is read or acted on. A recognised link stays
// pending until the menu has acted on it and calls ResetDeepLinkActivation.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Vexa {

/// The one deep-link handler of the program.
class DeepLinkingHandler : public engine::Behaviour {
public:
    enum class Param { unknown = 0, epicrace = 1, earthday = 2 };

    /// The handler, or null.
    static DeepLinkingHandler* instance() { return current; }
    /// Raised when a link with a known parameter arrives.
    static engine::Event<Param> OnDeepLinkActivated;
    /// The parameter a link selects; unknown (logged) for anything else.
    static Param ParameterOf(const std::string& url);

    /// The last recognised link; empty when none is pending.
    std::string deeplinkURL;
    Param deeplinkParam = Param::unknown;
    bool isDeepLinkActivated = false;

    void OnDeepLinkActivation(const std::string& url);
    void ResetDeepLinkActivation();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline DeepLinkingHandler* current = nullptr;
    engine::EventToken linkToken;
    bool subscribed = false;
};

} // namespace Vexa
