/*
 * Passes sign-in queries to the platform and filters their answers; an instance also requests
 * sign-in and runs the stored player name through the game's rules once the answer arrives.
 */
#include "races/racing/SocialManager.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "flow/GameCommon.h"
#include "races/backend/Backend.h"
#include "sdk/PlatformSignIn.h"

namespace Vexa {

SocialManager::SocialManager(SharedData& shared) : shared(shared), self(std::make_shared<SocialManager*>(this)) {
    // The callback holds only a weak pointer and self is the lasting owner, so after destruction
    // lock() returns null and the answer is dropped.
    std::weak_ptr<SocialManager*> weak = self;
    sdk::PlatformSignIn::Authenticate([weak](bool success) {
        if (auto alive = weak.lock()) {
            (*alive)->OnSocialAuthenticated(success);
        }
    });
}

SocialManager::~SocialManager() = default;

void SocialManager::OnSocialAuthenticated(bool succes) {
    engine::Log::Info("[Social] Authenticated: ", succes ? "True" : "False",
                      " UserName: ", sdk::PlatformSignIn::LocalUserName(), ")");
    // Runs after a failed sign-in too, so the name is checked either way.
    CheckPlayerName();
}

void SocialManager::CheckPlayerName() {
    Economy* economy = shared.economy.get();
    if (!economy) {
        return;
    }
    const std::string name = GameCommon::CheckPlayerName(economy->GetPlayerName());
    economy->SetPlayerName(name);
    if (Backend* backend = shared.backend.Get()) {
        backend->SetPlayerName(name);
    }
}

bool SocialManager::IsAuthenticated() {
    return sdk::PlatformSignIn::IsAuthenticated();
}

std::string SocialManager::GetUserId() {
    if (!IsAuthenticated()) {
        return "";
    }
    return UsableUserId(sdk::PlatformSignIn::LocalUserId());
}

std::string SocialManager::UsableUserId(const std::string& id) {
    // "1000" gives an empty string, while "1001" comes back unchanged.
    return id == ignoreGameCenterId ? "" : id;
}

std::string SocialManager::GetUserName() {
    return IsAuthenticated() ? sdk::PlatformSignIn::LocalUserName() : "";
}

} // namespace Vexa
