#pragma once
// The links the game can be opened with, as the menu answers them: "earthday" gives the Earth ball free, selects
// it and shows it on the menu ball at once; every link, known or not, is then forgotten. A link that arrives
// while the menu is up is answered through the handler's event; one that arrived earlier, on the next entry.

#include "services/DeepLinkingHandler.h"

namespace Vexa {

class MenuStage;
class SharedData;

/// The menu's answer to opened links.
class MenuDeepLinks {
public:
    MenuDeepLinks(SharedData& shared, MenuStage& stage);

    /// Answers a link and forgets it.
    void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param);
    /// Answers the link that arrived before the menu was entered, if any.
    void AnswerPending();

private:
    SharedData& shared;
    MenuStage& stage;
};

} // namespace Vexa
