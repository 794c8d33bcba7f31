#include "races/backend/BackendUtils.h"

#include "core/utils/Utils.h"
#include "races/backend/BackendConfig.h"

namespace Vexa {

engine::HttpRequest BackendUtils::PostJson(const std::string& url, const std::string& json) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = json;
    request.timeoutSeconds = 0.0f;
    request.maxResponseBytes = BackendConfig::MAX_ANSWER_BYTES;
    return request;
}

std::string BackendUtils::GenerateUniqueID() {
    return DromelX::Utils::GenerateUniqueID();
}

void BackendUtils::ConvertBackendLevelID(int backendLevelID, int& levelID, bool& isChallenge) {
    isChallenge = backendLevelID >= 1000;
    levelID = isChallenge ? backendLevelID - 1000 : backendLevelID;
}

float BackendUtils::GetLeaderboardPercent(int position, int raceCount) {
    if (raceCount < position || raceCount <= 0 || position < 0) {
        return -1.0f;
    }
    return static_cast<float>(position) / static_cast<float>(raceCount) * 100.0f;
}

} // namespace Vexa
