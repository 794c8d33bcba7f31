/*
 * Caches the two stored values in static fields, where false and -1 mean "not known yet" and send
 * the getters to UserPrefs.
 */
#include "services/AskForReview.h"

#include "core/UserPrefs.h"

namespace Vexa {

// A mismatch isn't cached, so the stored version is compared again on the next call.
bool AskForReview::GetHasSeenAskForReview() {
    if (!hasSeenAskForReview) {
        hasSeenAskForReview = UserPrefs::GetString(VERSION_KEY, "") == UserPrefs::ApplicationVersion();
    }
    return hasSeenAskForReview;
}

void AskForReview::SetHasSeenAskForReview() {
    hasSeenAskForReview = true;
    countAskForReview = 1;
    UserPrefs::SetString(VERSION_KEY, UserPrefs::ApplicationVersion());
    UserPrefs::SetInt(COUNT_KEY, 1);
}

int AskForReview::GetCountAskForReview() {
    if (countAskForReview < 0) {
        countAskForReview = UserPrefs::GetInt(COUNT_KEY, 0);
    }
    return countAskForReview;
}

void AskForReview::UpdateCountAskForReview() {
    // Counting up from a count never read would overwrite the stored one with 0.
    countAskForReview = GetCountAskForReview() + 1;
    UserPrefs::SetInt(COUNT_KEY, countAskForReview);
}

void AskForReview::Reset() {
    // The stored keys stay; the next getter calls read them again.
    hasSeenAskForReview = false;
    countAskForReview = -1;
}

} // namespace Vexa
