/*
 * Answers a link by acting on its parameter and then clearing the handler's activation, so
 * AnswerPending does not give the same link a second answer.
 */
#include "flow/menu/MenuDeepLinks.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "flow/menu/MenuStage.h"

namespace Vexa {

MenuDeepLinks::MenuDeepLinks(SharedData& shared, MenuStage& stage) : shared(shared), stage(stage) {}

void MenuDeepLinks::DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param) {
    if (param == DeepLinkingHandler::Param::earthday) {
        constexpr VexaSphereModels EARTH = VexaSphereModels::Earth;
        Economy& economy = *shared.economy;
        // The ball is acquired at price 0 before it is selected; a failed selection is only
        // logged, and the menu still shows the ball.
        economy.AquireSphere(EARTH, 0);
        if (!economy.SelectSphere(EARTH)) {
            engine::Log::Error("[StateMenu] Cannot select sphere ", ToString(EARTH));
        }
        stage.ShowBall(EARTH);
    }
    if (DeepLinkingHandler* links = DeepLinkingHandler::instance()) {
        links->ResetDeepLinkActivation();
    }
}

void MenuDeepLinks::AnswerPending() {
    if (DeepLinkingHandler* links = DeepLinkingHandler::instance(); links != nullptr && links->isDeepLinkActivated) {
        DeepLinkingHandler_OnDeepLinkActivated(links->deeplinkParam);
    }
}

} // namespace Vexa
