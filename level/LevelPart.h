#pragma once
// Base of every run-time object inside a level. A part knows the Level it belongs to and receives that level's
// seven life-cycle events (init, reset, enable physics, start, pause, destroy, theme changed) as virtual handlers;
// kinds override only the handlers they need. A part is subscribed to at most one level, at most once: moving the
// subscriptions always removes the old receivers before adding the new ones.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"
#include "level/TerrainAppearance.h"

namespace Vexa {

class Level;
class LevelTheme;
class SoundEmitter;

/// Declares the delegate type through which a level reports the sound emitters created inside it.
class LevelDelegates {
public:
    /// Handler of a created sound emitter.
    using SoundEmitterCreated = void (*)(SoundEmitter* emitter);
};

/// A component that belongs to a level and reacts to its events.
class LevelPart : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<LevelPart> Fields();
    /// False while levels are being authored: then SetLevel only stores the level and nothing subscribes.
    static inline bool isPlaying = true;

    /// The owning level (set by the bake, by a template copy, or through SetLevel).
    Level* level = nullptr;
    /// The level whose seven events this part is subscribed to; null when none.
    Level* eventLinkedLevel = nullptr;

    /// Stores the level; while playing and with a level, moves the subscriptions to it.
    void SetLevel(Level* newLevel);

    virtual void OnLevelInit() {}
    virtual void OnLevelReset() {}
    virtual void OnLevelEnablePhysics(bool state) {}
    virtual void OnLevelStart() {}
    virtual void OnLevelPause(bool state) {}
    virtual void OnLevelDestroy() {}
    /// The level's current theme; may be null.
    virtual void OnLevelThemeChanged(LevelTheme* levelTheme) {}

    // The receivers the level's events call; they forward only events of the part's own level.
    void Level_OnLevelInit(Level* targetLevel);
    void Level_OnLevelReset(Level* targetLevel);
    void Level_OnLevelEnablePhysics(Level* targetLevel, bool state);
    void Level_OnLevelStart(Level* targetLevel);
    void Level_OnLevelPause(Level* targetLevel, bool state);
    void Level_OnLevelDestroy(Level* targetLevel);
    void Level_OnLevelThemeChanged(Level* targetLevel);

    /// The creation handler: links a part copied with its level already set.
    void Awake() override;
    /// The destruction handler: unsubscribes from the linked level.
    void OnDestroy() override;

private:
    void MoveSubscriptions(Level* target);
    void Unsubscribe(Level* from);
    /// Weak twin of eventLinkedLevel: a destroyed level is never touched.
    engine::Ref<Level> linkedRef;
};

} // namespace Vexa
