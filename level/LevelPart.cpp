/*
 * Links a part to its level's events and passes them on to the virtual handlers. SetLevel and
 * Awake both go through MoveSubscriptions, which keeps a single link, and OnDestroy removes it.
 * The receivers compare the sender with the level field, which can differ from the linked level.
 */
#include "level/LevelPart.h"

#include "level/LevelFieldKit.h"

#include "level/Level.h"
#include "level/LevelTheme.h"

namespace Vexa {

// Must mirror the list in MoveSubscriptions: an event added there but not removed here would keep
// calling a destroyed part.
void LevelPart::Unsubscribe(Level* from) {
    from->OnLevelInit.Remove(this, &LevelPart::Level_OnLevelInit);
    from->OnLevelReset.Remove(this, &LevelPart::Level_OnLevelReset);
    from->OnLevelEnablePhysics.Remove(this, &LevelPart::Level_OnLevelEnablePhysics);
    from->OnLevelStart.Remove(this, &LevelPart::Level_OnLevelStart);
    from->OnLevelPause.Remove(this, &LevelPart::Level_OnLevelPause);
    from->OnLevelDestroy.Remove(this, &LevelPart::Level_OnLevelDestroy);
    from->OnLevelThemeChanged.Remove(this, &LevelPart::Level_OnLevelThemeChanged);
}

// Removing first makes a repeated call with the same level harmless; without it each event would
// arrive twice. The target must not be null.
void LevelPart::MoveSubscriptions(Level* target) {
    if (Level* old = linkedRef.Get()) {
        Unsubscribe(old);
    }
    eventLinkedLevel = target;
    linkedRef = target;
    target->OnLevelInit.Add(this, &LevelPart::Level_OnLevelInit);
    target->OnLevelReset.Add(this, &LevelPart::Level_OnLevelReset);
    target->OnLevelEnablePhysics.Add(this, &LevelPart::Level_OnLevelEnablePhysics);
    target->OnLevelStart.Add(this, &LevelPart::Level_OnLevelStart);
    target->OnLevelPause.Add(this, &LevelPart::Level_OnLevelPause);
    target->OnLevelDestroy.Add(this, &LevelPart::Level_OnLevelDestroy);
    target->OnLevelThemeChanged.Add(this, &LevelPart::Level_OnLevelThemeChanged);
}

// Null clears only the field. The old subscriptions stay, but the receivers then drop those events
// because the sender no longer matches.
void LevelPart::SetLevel(Level* newLevel) {
    if (isPlaying && newLevel) {
        MoveSubscriptions(newLevel);
    }
    level = newLevel;
}

void LevelPart::Awake() {
    if (isPlaying && level) {
        MoveSubscriptions(level);
    }
}

void LevelPart::OnDestroy() {
    if (!isPlaying) {
        return;
    }
    // Uses the linked level, not the level field, since the two may differ after
    // SetLevel(nullptr).
    if (Level* linked = linkedRef.Get()) {
        Unsubscribe(linked);
    }
}

void LevelPart::Level_OnLevelInit(Level* target) {
    if (target == level) {
        OnLevelInit();
    }
}

void LevelPart::Level_OnLevelReset(Level* target) {
    if (target == level) {
        OnLevelReset();
    }
}

void LevelPart::Level_OnLevelEnablePhysics(Level* target, bool state) {
    if (target == level) {
        OnLevelEnablePhysics(state);
    }
}

void LevelPart::Level_OnLevelStart(Level* target) {
    if (target == level) {
        OnLevelStart();
    }
}

void LevelPart::Level_OnLevelPause(Level* target, bool state) {
    if (target == level) {
        OnLevelPause(state);
    }
}

void LevelPart::Level_OnLevelDestroy(Level* target) {
    if (target == level) {
        OnLevelDestroy();
    }
}

void LevelPart::Level_OnLevelThemeChanged(Level* target) {
    if (target == level) {
        OnLevelThemeChanged(level->levelTheme.get());
    }
}

// --- Stored fields ---

engine::FieldList<LevelPart> LevelPart::Fields() {
    // Only the owner is stored, not the link, so a copied part subscribes anew in Awake.
    return engine::FieldList<LevelPart>("LevelPart").Add("level", &LevelPart::level);
}

} // namespace Vexa
