/*
 * Simulates one race or career level from a seed and turns what its agents did into scores.
 * RunRollout seeds the random generator, builds its own application, physics world and scene,
 * loads the course, places an optional player and the agents on it, then steps everything frame by
 * frame while it fills in one AgentOutcome per agent. Fitness and MeanReward reduce those outcomes
 * to one number afterwards. Much of the state is reached through static calls (random generator,
 * tweens, pools, respawn events, current scene), so runs in one process must follow one another,
 * and each puts shared state back before it returns.
 */
#include "tools/train/Rollout.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ml/ModelFile.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "level/TerrainPieces.h"
#include "races/ml/MLCourse.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/VXMLLevelDataProvider.h"
#include "races/ml/RacesRules.h"

#include <algorithm>
#include <array>

namespace Vexa::Train {

namespace {
/// Progress an agent must gain within stallSeconds not to count as stalled, share of the course.
constexpr float STALL_PROGRESS = 0.01f;
/// Progress an agent must gain within stallSeconds on a race course not to count as stalled, metres.
constexpr float STALL_METRES = 1.0f;
// Fitness lost per fall: five falls cost as much as a quarter of the course.
constexpr float FALL_COST = 0.05f;
} // namespace

// With maxSeconds 60 and timeWeight 1, an agent that finishes at 45 s with one fall scores 1 -
// 0.05 + 1 + 0.25 = 2.2, while one that stops halfway without a fall scores 0.5. The extra 1 for
// finishing keeps a slow finisher above an agent that almost got there, given equal falls.
float RolloutResult::Fitness(float maxSeconds, float timeWeight) const {
    if (agents.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const AgentOutcome& a : agents) {
        sum += a.progress01 - FALL_COST * static_cast<float>(a.falls);
        if (a.finished) {
            // The inner max stops a finish later than maxSeconds from turning the time share into
            // a penalty.
            sum += 1.0f + timeWeight * std::max(0.0f, 1.0f - a.finishSeconds / maxSeconds);
        }
    }
    return sum / static_cast<float>(agents.size());
}

// A run without agents, such as one whose course did not load, yields 0 rather than a division by
// zero.
float RolloutResult::MeanReward() const {
    float sum = 0.0f;
    for (const AgentOutcome& a : agents) {
        sum += a.reward;
    }
    return agents.empty() ? 0.0f : sum / static_cast<float>(agents.size());
}

RaceSet RaceSetOf(int version) {
    // Only 3 selects the v19 course; every other number gets the course of RacesVersions::none.
    // The set returned carries the course's own segment version, not the argument.
    const RacesCourse course = RacesRules::CourseFor(version == 3 ? GameAnalyticsController::RacesVersions::v19
                                                                  : GameAnalyticsController::RacesVersions::none);
    return RaceSet{course.segmentVersion, course.segments, course.cycle};
}

RolloutResult RunRollout(const RolloutSettings& settings, const std::shared_ptr<engine::ml::Model>& model,
                         const ObservationTap& tap) {
    RolloutResult result;
    // Seeding comes before any draw. The draws share one sequence, so adding or moving one changes
    // all that follow it and with them the result of every seed.
    engine::Random::InitState(static_cast<int>(settings.seed));
    engine::Tweens::Reset();
    engine::Physics::ResetLayerCollisions();
    ResourceHandler::ResetPools();
    engine::ManualClock clock;
    auto application = std::make_unique<engine::Application>(clock);
    auto physics = std::make_unique<engine::PhysicsWorld>();
    application->AddSystem(physics.get());
    auto scene = std::make_unique<engine::Scene>("Rollout");
    // The clock moves by exactly one fixed step before each frame, which is why a step count
    // divided by FIXED_STEPS_PER_SECOND gives simulated seconds further down.
    const auto frame = [&] {
        clock.Advance(1.0f / static_cast<float>(engine::Time::FIXED_STEPS_PER_SECOND));
        application->RunFrame();
    };

    const bool race = settings.raceWindow >= 0;
    std::vector<int> slots;
    Level* level = nullptr;
    if (race) {
        // The draws of the races mode's start, in its order: the player's slot, then the segments' order.
        const RaceSet set = RaceSetOf(settings.raceVersion);
        // Drawn whether or not a player takes part, so the same seed gives the same seats and
        // segment order with and without one.
        slots = RacesRules::OpponentSlots(engine::Random::Range(0, RacesRules::SLOTS));
        const std::vector<int> segments =
            RacesRules::DrawSegments(RacesRules::SegmentCandidates(settings.raceWindow, set.segments, set.cycle));
        level = MLCourse::CreateRaceCourse(segments, set.version);
    } else {
        level = ResourceHandler::LoadLevel(settings.levelID, 1, "");
    }
    // The player's stand-in is the player for the fading ground, as the player's ball rig is in the game: ground
    // that faded under a ball comes back when the player respawns, so a player that falls through ground an
    // opponent ahead had made fade meets it whole again after its respawn.
    const bool playerListens = race && settings.withPlayer;
    // Kept so that the old value can be put back after the run. The flag is only ever raised here:
    // if it was already true it stays true.
    const bool gameplayExisted = RespawnEvents::gameplayExists;
    RespawnEvents::gameplayExists = gameplayExisted || playerListens;
    bool ready = false;
    if (level != nullptr) {
        // Subscribed before Init, so a course that finishes loading inside Init is not missed. The
        // handler writes to a local of this function, which outlives the level's loading.
        if (race) {
            // A joined course reports when all its parts have loaded.
            static_cast<CompositeLevel*>(level)->OnLoaded.Add([&ready] { ready = true; });
        }
        level->Init(engine::Vector3(0.0f, 0.0f, race ? settings.courseZ : 0.0f), engine::Quaternion::Identity(), true);
        if (race) {
            MLCourse::PlaceRaceFinishPlatform(*static_cast<CompositeLevel*>(level));
        }
        // Loading gets at most ten frames. A race waits for its event and a career level for its
        // initialized flag; if neither comes in time, ready stays false and the result goes back
        // with loaded false and no agents.
        for (int i = 0; i < 10 && !(race ? ready : level->initialized); ++i) {
            frame();
        }
        ready = race ? ready : level->initialized;
        level->ResetLevel();
        level->StartLevel();
    }
    // Each failure up to here ends as a null env, which skips the whole simulation but still
    // passes through the teardown at the end.
    engine::GameObject* modelObject = ready ? ResourceHandler::LoadMLVXEnvironmentModel() : nullptr;
    VXMLEnvironmentModel* env = modelObject != nullptr ? modelObject->GetComponent<VXMLEnvironmentModel>() : nullptr;
    if (env != nullptr) {
        result.loaded = true;
        // A race has its finish platform already; a career level needs a trigger for
        // DidReachFinish to have something to report.
        if (!race) {
            MLCourse::AddFinishTrigger(*level);
        }
        env->Init(VXMLEnvironmentModel::AgentVersion::v1);
        auto provider = std::make_shared<VXMLLevelDataProvider>(level);
        MLCourse::MeasurePaths(*env, provider->CameraPaths());
        env->returnPlayerSpawnPoint = true;
        std::vector<MLSphereAgentVXFollowRaceV1*> agents;
        MLSphereAgentVXFollowRaceV1* player = nullptr;
        // The player is set up before the opponents because their handicap and pacing depend on
        // whether it exists. If it is not asked for or cannot be made, the run goes on as a race
        // without pacing.
        if (race && settings.withPlayer) {
            VexaTarget* target = env->AddMockPlayerAgent(nullptr);
            player = target ? dynamic_cast<MLSphereAgentVXFollowRaceV1*>(target->agent.Get()) : nullptr;
            if (player != nullptr) {
                int free = 0; // the slot no opponent takes
                // If the opponents hold 0, 1, 3 and 4, the search stops at 2. It ends after at
                // most slots.size() steps, since that many slots cannot cover more numbers.
                while (std::find(slots.begin(), slots.end(), free) != slots.end()) {
                    ++free;
                }
                player->behaviourParameters.model = nullptr; // the scripted follower's line
                if (settings.trainingScene) {
                    // The reset's own respawn counts as one: a second allows the one forced fall.
                    player->timesToFallMin = 1;
                    player->timesToFallMax = 2;
                } else {
                    player->humanlikeBehaviour = false;
                    player->mockAgentFallChance = 0.0f;
                }
                const OrientedPoint slot = MLCourse::RaceStartSlot(*level, free);
                player->SetStartSpawnPoint(slot);
                player->SetCurrentSpawnPoint(slot);
            }
        }
        // A race has one start slot per opponent, so the count is capped to keep slots[i] in
        // range.
        const int count = race ? std::min(settings.agents, static_cast<int>(slots.size())) : settings.agents;
        for (int i = 0; i < count; ++i) {
            float handicap = player != nullptr ? settings.handicap : 0.0f;
            float fuzzy = handicap;
            if (settings.trainingScene && player != nullptr) {
                // The scene's spread: handicap i / N, fuzziness 0.5 + 0.5 i / N.
                handicap = static_cast<float>(i) / static_cast<float>(count);
                // With eight agents the handicap runs from 0 to 0.875 and the fuzziness from 0.5
                // to 0.9375.
                fuzzy = 0.5f + 0.5f * handicap;
            }
            VexaTarget* target = env->AddFollowAgent(handicap, fuzzy, nullptr);
            auto* agent = target ? dynamic_cast<MLSphereAgentVXFollowRaceV1*>(target->agent.Get()) : nullptr;
            if (agent == nullptr) {
                continue;
            }
            agent->behaviourParameters.model = model;
            if (settings.trainingScene) {
                // The agent scores itself; its episode is the run, so the finish keeps the reward it adds.
                agent->trainingMode = true;
                agent->endEpisodeOnFinish = false;
                agent->isFollowingPlayer = settings.following && player != nullptr;
            }
            // Applied after the training settings so that it overrides them: with nobody to pace
            // against, following and speed adjustment are off in a training episode too.
            if (player == nullptr) {
                agent->isFollowingPlayer = false;
                agent->humanlikeBehaviour = false;
                agent->adjustSpeedOnPlayerDistance = false;
            }
            OrientedPoint slot;
            if (race) {
                // The races' own start line, each opponent on its slot.
                slot = MLCourse::RaceStartSlot(*level, slots[static_cast<size_t>(i)]);
            } else {
                // Each agent placed a little apart by the run's seed.
                slot = MLCourse::NarrowStartSlot(level->GetStartSpawnPoint(engine::Space::World), i);
                // The two draws are separate statements on purpose of order: as arguments of one
                // call they could be evaluated in either order, and a seed could then give
                // different starts on different compilers.
                const float dx = engine::Random::Range(-0.3f, 0.3f);
                const float dz = engine::Random::Range(0.0f, 0.5f);
                slot.position = slot.position + engine::Vector3(dx, 0.0f, dz);
            }
            agent->SetStartSpawnPoint(slot);
            agent->SetCurrentSpawnPoint(slot);
            agents.push_back(agent);
        }
        // Follows the loop, so every agent has its model, flags and start slot before it is
        // activated.
        env->OnLevelLoaded(provider);
        env->ActivateAgents(true);

        const float startZ = level->GetStartSpawnPoint(engine::Space::World).position.z;
        // Kept at 1 m or more because progress is divided by it.
        const float length = std::max(1.0f, env->LervelZLength() - startZ);
        result.agents.resize(agents.size());
        for (size_t i = 0; i < agents.size() && race; ++i) {
            result.agents[i].slot = slots[i];
        }
        // bestZ is the furthest point so far; bestZAtCheck is what it was at the last stall check.
        // Both start at the start line, so the first check measures the gain from there.
        std::vector<float> bestZ(agents.size(), startZ), bestZAtCheck(agents.size(), startZ);
        std::vector<bool> fallen(agents.size(), false);
        std::vector<float> bestAtCheck(agents.size(), 0.0f);
        const int maxSteps = static_cast<int>(settings.maxSeconds * engine::Time::FIXED_STEPS_PER_SECOND);
        const int stallSteps = static_cast<int>(settings.stallSeconds * engine::Time::FIXED_STEPS_PER_SECOND);
        // One buffer serves all agents and is overwritten for each, so a tap that wants to keep an
        // observation has to copy it.
        std::array<float, MLSphereAgentVXFollowRaceV1::OBSERVATION_SIZE> observation{};
        float playerBestZ = startZ;
        double playerSpeedSum = 0.0;
        int playerSpeedSteps = 0;
        // Starts from the player's present count, so falls counted before the first step raise no
        // respawn event.
        int playerFalls = player != nullptr ? player->timesFallen : 0;
        for (int step = 1; step <= maxSteps; ++step) {
            frame();
            if (player != nullptr && player->timesFallen != playerFalls) {
                playerFalls = player->timesFallen;
                RespawnEvents::OnSphereRespawned.Invoke();
            }
            if (player != nullptr) {
                if (!result.playerFinished && player->DidReachFinish()) {
                    result.playerFinished = true;
                    result.playerSeconds = static_cast<float>(step) / engine::Time::FIXED_STEPS_PER_SECOND;
                    // Leaving here skips this step's agent checks, so the outcomes stay as the
                    // step before left them.
                    if (!settings.raceOnAfterPlayer && !settings.trainingScene) {
                        break;
                    }
                }
                PhysicalOpponent* body = player->vexaTarget ? player->vexaTarget->physicalOpponent.Get() : nullptr;
                if (engine::Rigidbody* rb = body != nullptr ? body->rigidBody.Get() : nullptr;
                    rb != nullptr && result.playerFinished) {
                    rb->SetVelocity(engine::Vector3::Zero()); // waits at its finish
                } else if (rb != nullptr && !settings.trainingScene) {
                    // A steady pace: the speed over the ground held at playerSpeed.
                    engine::Vector3 v = rb->GetVelocity();
                    const engine::Vector3 flat(v.x, 0.0f, v.z);
                    // Only the horizontal part is scaled, so gravity and jumps keep their vertical
                    // speed. At playerSpeed 8 a velocity of (6, -2, 8) has 10 m/s over the ground
                    // and becomes (4.8, -2, 6.4). A slower player is not sped up.
                    if (flat.Magnitude() > settings.playerSpeed) {
                        const engine::Vector3 held = flat * (settings.playerSpeed / flat.Magnitude());
                        rb->SetVelocity(engine::Vector3(held.x, v.y, held.z));
                    }
                    playerBestZ = std::max(playerBestZ, rb->GetPosition().z);
                }
                // Sampled after the cap above, so the mean is of the speed held. Steps spent
                // fallen or after the finish are left out.
                if (engine::Rigidbody* held = body != nullptr ? body->rigidBody.Get() : nullptr;
                    held != nullptr && !result.playerFinished && !player->hasFallen) {
                    const engine::Vector3 v = held->GetVelocity();
                    playerSpeedSum += engine::Vector3(v.x, 0.0f, v.z).Magnitude();
                    ++playerSpeedSteps;
                }
            }
            // Starts false when the run is meant to end at the player's finish: the loop then goes
            // on even after every agent is done, until that finish or maxSteps.
            bool allDone = player == nullptr || settings.raceOnAfterPlayer || settings.trainingScene;
            for (size_t i = 0; i < agents.size(); ++i) {
                MLSphereAgentVXFollowRaceV1* agent = agents[i];
                AgentOutcome& out = result.agents[i];
                // A finished or stalled agent is final: its steps are no longer counted, and it is
                // not tapped again.
                if (out.finished || out.stalled) {
                    continue;
                }
                ++result.agentSteps;
                if (agent->DidReachFinish()) {
                    out.finished = true;
                    out.finishSeconds = static_cast<float>(step) / engine::Time::FIXED_STEPS_PER_SECOND;
                    // The finish counts as the whole course, whatever share the last measured z
                    // would give.
                    out.progress01 = 1.0f;
                    continue;
                }
                allDone = false;
                // hasFallen can stay true over many steps, so only the change from false to true
                // adds a fall.
                if (agent->hasFallen && !fallen[i]) {
                    ++out.falls;
                }
                fallen[i] = agent->hasFallen;
                const float z = agent->vexaTarget ? agent->vexaTarget->position.z : startZ;
                // Keeps the maximum, so a respawn further back takes nothing away. From a start at
                // z 10 on a length of 200, reaching z 60 gives 0.25.
                out.progress01 = std::max(out.progress01, std::clamp((z - startZ) / length, 0.0f, 1.0f));
                bestZ[i] = std::max(bestZ[i], z);
                // The gain is measured between checks a fixed period apart, not since the agent
                // last moved. With 10 s, an agent that stops just after a check passes the next
                // one and is marked at the one after, almost 20 s later.
                if (step % stallSteps == 0) {
                    if (race ? bestZ[i] - bestZAtCheck[i] < STALL_METRES
                             : out.progress01 - bestAtCheck[i] < STALL_PROGRESS) {
                        out.stalled = true;
                    }
                    bestAtCheck[i] = out.progress01;
                    bestZAtCheck[i] = bestZ[i];
                }
                if (tap) {
                    engine::ml::VectorSensor sensor(observation);
                    agent->CollectObservations(sensor);
                    tap(observation, agent->LastActions());
                }
            }
            if (allDone) {
                break;
            }
        }
        // Read once after the loop, so it also covers what an agent was given after it was marked
        // as stalled.
        for (size_t i = 0; i < agents.size(); ++i) {
            result.agents[i].reward = agents[i]->GetCumulativeReward();
        }
        if (player != nullptr) {
            result.playerMeanSpeed =
                playerSpeedSteps > 0 ? static_cast<float>(playerSpeedSum / playerSpeedSteps) : 0.0f;
            result.playerPlace = 1;
            for (size_t i = 0; i < agents.size(); ++i) {
                const AgentOutcome& a = result.agents[i];
                // Once the player has finished, only agents that finished no later are ahead;
                // otherwise those that finished or got further along z are. Three agents ahead
                // make the place 4.
                const bool ahead = result.playerFinished ? a.finished && a.finishSeconds <= result.playerSeconds
                                                         : a.finished || bestZ[i] > playerBestZ;
                result.playerPlace += ahead ? 1 : 0;
            }
        }
    }
    RespawnEvents::gameplayExists = gameplayExisted;
    // The scene is destroyed while the physics world still exists, and the world is taken out of
    // the application before it is destroyed, because the application was given only a raw pointer
    // to it.
    engine::Scene::SetCurrent(scene.get());
    scene.reset();
    ResourceHandler::ResetPools();
    application->RemoveSystem(physics.get());
    physics.reset();
    application.reset();
    engine::Tweens::Reset();
    engine::Time::Reset();
    return result;
}

} // namespace Vexa::Train
