#pragma once
// Desktop stand-in of the store's in-app review prompt: opens the store page of the settings
// (platform.reviewUrl) in the browser.

namespace sdk {

/// Static review prompt.
class StoreReview {
public:
    /// Asks for a review; false when no valid page is configured or it cannot be opened.
    static bool RequestReview();
};

} // namespace sdk
