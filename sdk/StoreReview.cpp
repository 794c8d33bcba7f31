/*
 * An empty page address returns false without touching the browser; otherwise the result is
 * whatever Browser::OpenUrl reports.
 */
#include "sdk/StoreReview.h"

#include "engine/core/Log.h"
#include "sdk/Browser.h"
#include "sdk/SdkSettings.h"

namespace sdk {

bool StoreReview::RequestReview() {
    const std::string& url = SdkSettings::Get().platform.reviewUrl;
    if (url.empty()) {
        engine::Log::Info("[StoreReview] no store page configured");
        return false;
    }
    return Browser::OpenUrl(url);
}

} // namespace sdk
