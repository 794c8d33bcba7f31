/*
 * Keeps the permission, its time and the active state of the cross promotion. Allow stamps the
 * time, Update turns the permission into the active state after the delay, and DontShowCrossPromo
 * resets all three.
 */
#include "flow/menu/MenuCrossPromo.h"

#include "engine/core/Time.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <initializer_list>

namespace Vexa {

void MenuCrossPromo::CanShowCrossPromo(const UI* ui) {
    Allow(AnyWindowOpen(ui), engine::Time::UnscaledTime());
}

void MenuCrossPromo::Allow(bool windowOpen, float now) {
    // An open window leaves the state as it was; it does not withdraw an earlier permission.
    if (windowOpen) {
        return;
    }
    canShowCrossPromo = true;
    // A repeated permission restarts the wait: allowed at 10.0 and again at 10.1, the display
    // waits until after 10.3.
    canShowCrossPromoTime = now;
}

void MenuCrossPromo::DontShowCrossPromo() {
    canShowCrossPromo = false;
    canShowCrossPromoTime = FLT_MAX;
    crossPromoActive = false;
}

void MenuCrossPromo::Update(float now) {
    if (!crossPromoActive && canShowCrossPromo && now - canShowCrossPromoTime > DELAY) {
        crossPromoActive = true;
    }
}

bool MenuCrossPromo::AnyWindowOpen(const UI* ui) {
    if (ui == nullptr) {
        return false;
    }
    // A window missing from this list does not hold the display back; null entries are skipped.
    for (const UIItem* window : std::initializer_list<const UIItem*>{
             ui->screenSettings, ui->screenRateUs, ui->screenOEConsent, ui->screenOEReward, ui->screenEnvironmentTry,
             ui->screenWOF, ui->screenPickGame, ui->screenTimedChest, ui->screenStartRaces, ui->screenShop,
             ui->screenRVTicketOffer}) {
        if (window != nullptr && window->isVisible) {
            return true;
        }
    }
    return false;
}

} // namespace Vexa
