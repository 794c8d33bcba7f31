#pragma once
// The level runtime's links to the subsystems around it, made in one place: the game camera level objects look
// through (the camera rig's camera), the ball's respawns that bring temporary terrain back, the sound manager that
// receives every sound emitter a level creates, and the ads service that says whether a rewarded bonus portal can
// be offered. The loading sequence and the developer scenes call these once the ball rig exists.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Vexa {

class Gameplay;
class ISoundController;
class LevelManager;
class SoundController;

/// Installs the camera and ads providers and links every gameplay rig made from the template from then on
/// (LinkGameplay); idempotent. The start-up's wiring calls it once for the game, the editor and its play-test.
void InstallLevelLinks();

/// Makes the gameplay's respawns reach the level objects; call before the levels initialise. Null does nothing.
void LinkGameplay(Gameplay* gameplay);

/// Forwards the sound emitters of the manager's levels to the sound manager; null clears the forwarding.
void LinkSoundController(LevelManager& manager, SoundController* sound);
/// The same for the sound service of the shared context, when it is the game's sound manager and the manager's
/// emitters are not forwarded yet (the loading sequence calls it once the levels are initialised).
void LinkSoundService(LevelManager& manager, ISoundController* sound);

/// Relays the gameplay's respawns to RespawnEvents while it is enabled; lives on the gameplay's object.
class GameplayRespawnRelay : public engine::Behaviour {
public:
    engine::Ref<Gameplay> gameplay;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Relay();
    void Listen(bool state);
    bool listening = false;
};

} // namespace Vexa
