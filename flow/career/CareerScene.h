#pragma once
// The career parts' hosts over the game: each answers its part from the career run's state and the scene's
// subsystems (economy, interface, ball, level manager, ball view and ticket pools, analytics, ads). They hold no
// state of their own; StateGame owns them (in a CareerScene) beside the parts and hands each part its host.

#include "flow/career/CareerBonusPortal.h"
#include "flow/career/CareerFinishContinue.h"
#include "flow/career/CareerLives.h"
#include "flow/career/CareerSkip.h"
#include "flow/career/CareerTickets.h"

namespace Vexa {

class Level;
class SharedData;
class StateGame;
class StateMachine;
class VisualSphereLifeController;
class VisualSphereSpawnpointController;

/// What every career host reads of the state: its subsystems, its level and the ways in and out.
class CareerSceneLink {
public:
    explicit CareerSceneLink(StateGame& game) : game(game) {}

protected:
    Level* RunLevel() const;
    SharedData& Shared() const;
    StateMachine& Machine() const;
    /// Behind the interface's fade of seconds (at once without an interface), then.
    void Fade(float seconds, std::function<void()> then) const;

    StateGame& game;
};

/// A part's host over the state: the common half answered once, the part's own calls left to the host.
template <typename PartHost> class CareerSceneHost : public PartHost, protected CareerSceneLink {
public:
    explicit CareerSceneHost(StateGame& game) : CareerSceneLink(game) {}
    Economy* RunEconomy() const final;
    StateGameBase::GameState& RunState() final;
    bool SpendRVTicket(std::function<void()> reward) final;
    void RequestAd(Dromel::AdPlacement placement, bool& waitingFlag) final;
};

// The common half is compiled once, in StateGameScene.cpp; the hosts below are defined in StateGameScene*.cpp.
extern template class CareerSceneHost<CareerLives::Host>;
extern template class CareerSceneHost<CareerSkip::Host>;
extern template class CareerSceneHost<CareerTickets::Host>;
extern template class CareerSceneHost<CareerFinishContinue::Host>;
extern template class CareerSceneHost<CareerBonusPortal::Host>;

/// The HUD's life balls, the ball and the no-balls window.
class CareerLivesScene final : public CareerSceneHost<CareerLives::Host> {
public:
    using CareerSceneHost::CareerSceneHost;
    int LifeBallCount() const override;
    bool LifeBallsShowPlayerModel() const override;
    void AddLifeBall(bool activateAfter) override;
    void ReleaseLastLifeBall() override;
    void ClearLifeBalls() override;
    void ShowOccupiedSlots(int count) override;
    void ShowLifeBalls() override;
    void RespawnFromLastSlot(float cameraOffset, bool activate) override;
    void SuspendBall() override;
    void ResumePlay() override;
    void SetBallInteractable(bool interactable) override;
    void RestartAfterDeath() override;
    void MarkRespawn() override;
    void BallBack() override;
    void ShowNoBalls(std::function<void()> refill, std::function<void()> restart) override;
    void HideNoBalls() override;
    bool& RefillWaiting() override;
    void LogNoSpheres(AnalyticsController::NoSpheresAction action) override;

private:
    /// A life ball of the current ball model standing in slot.
    VisualSphereLifeController* MakeLife(int slot, bool activateAfter);
};

/// The level's spawnpoints, the skip button and its help, and the ball's skip.
class CareerSkipScene final : public CareerSceneHost<CareerSkip::Host> {
public:
    using CareerSceneHost::CareerSceneHost;
    bool SpawnpointAvailable(int number) const override;
    std::optional<int> LastAvailableSpawnpoint() const override;
    OrientedPoint SpawnpointPose(int number) const override;
    OrientedPoint BeforeFinishPose() const override;
    int& SpawnpointNumber() override;
    int& SpawnpointDeaths() override;
    int RunLevelID() const override;
    void ShowSkipButton(bool shown, bool instant, bool free) override;
    void ShowSkipHelp(bool shown) override;
    void SkipBallTo(const OrientedPoint& target) override;
    bool& SkipWaiting() override;
    void LogSkipForward(int levelID, int spawnpointNumber, int skipsCount) override;
};

/// The spawnpoints' balls and ticket views, the tickets display and the notification line.
class CareerTicketsScene final : public CareerSceneHost<CareerTickets::Host> {
public:
    using CareerSceneHost::CareerSceneHost;
    std::vector<int> SpawnpointNumbers() const override;
    TicketSpawnpointController* PlaceTicket(int number) override;
    void ShowTicket(TicketSpawnpointController* ticket, bool shown) override;
    void ReleaseTicket(TicketSpawnpointController* ticket) override;
    void FlyTicketToDisplay(TicketSpawnpointController* ticket) override;
    bool HasSpawnpointBall(int number) const override;
    void ShowSpawnpointBalls(bool shown) override;
    void BallToLifeSlot(int number) override;
    void ReleaseBall(int number) override;
    void ForgetBall(int number) override;
    void ShowTicketsDisplay(bool shown) override;
    void SetTicketsValue(int tickets, int maxTickets, float delay, bool animated) override;
    void Notify(const std::string& text) override;
    std::string OneBallText() const override;
    void ShowLifeSlotsAfterPickup() override;

private:
    /// The spare ball waiting on that spawnpoint, or null.
    VisualSphereSpawnpointController* SpawnpointBall(int number) const;
};

/// The finish flow, the career window, pick-a-game and the ways out.
class CareerFinishScene final : public CareerSceneHost<CareerFinishContinue::Host> {
public:
    using CareerSceneHost::CareerSceneHost;
    void RestoreTimeScale() override;
    void DropFinishFlow() override;
    void AdvanceLevel() override;
    bool LoadLevels(std::function<void()> then) override;
    bool ShowPickGame(std::function<void(GameMode)> onPlay, std::function<void()> onContinue) override;
    bool SetNextDifficulty(int livesOnLevelFinish) override;
    int LivesOnLevelFinish() const override;
    void Transition(float seconds, std::function<void()> then) override { Fade(seconds, std::move(then)); }
    void EnterSideMode(GameMode mode, StateId state) override;
    void ChangeToMenu() override;
};

/// The level's bonus portals and spawnpoints, the ball and the resume data of the detour.
class CareerPortalScene final : public CareerSceneHost<CareerBonusPortal::Host> {
public:
    using CareerSceneHost::CareerSceneHost;
    bool HasRunLevel() const override;
    std::vector<engine::Vector3> TakeBonusPortals() override;
    void StopBall(const OrientedPoint& stop) override;
    bool PortalAsksReward() const override;
    std::optional<engine::Vector3> BallPosition() const override;
    engine::Vector3 StartPosition() const override;
    std::vector<CareerBonusPortal::NumberedPoint> SpawnpointPositions() const override;
    void StoreResume(int spawnpointNumber) override;
    void LeaveForDetour(float seconds) override;
};

/// The career run's scene as the hosts of its parts, one each.
struct CareerScene {
    explicit CareerScene(StateGame& game) : lives(game), skip(game), tickets(game), finish(game), portal(game) {}
    CareerLivesScene lives;
    CareerSkipScene skip;
    CareerTicketsScene tickets;
    CareerFinishScene finish;
    CareerPortalScene portal;
};

} // namespace Vexa
