#pragma once
// Bookkeeping of the store-review prompt in two stored keys: "AFRVersion" (the app version in which the prompt
// was seen) and "AFRCount". The prompt itself is not shown in this game.

#include <string>

namespace Vexa {

/// Static review-prompt bookkeeping.
class AskForReview {
public:
    static constexpr const char* VERSION_KEY = "AFRVersion";
    static constexpr const char* COUNT_KEY = "AFRCount";

    /// Does nothing.
    static void TryAskForReview(int lastUnlockedLevel) {}
    /// True once the prompt was seen in the running app version (read until true).
    static bool GetHasSeenAskForReview();
    /// Marks the prompt seen in this version with a count of 1.
    static void SetHasSeenAskForReview();
    /// The stored count (0 when missing), read once.
    static int GetCountAskForReview();
    /// Counts up and stores the count.
    static void UpdateCountAskForReview();
    /// Forgets what was read (tests).
    static void Reset();

private:
    static inline bool hasSeenAskForReview = false;
    static inline int countAskForReview = -1;
};

} // namespace Vexa
