#pragma once
// A particle system: emits particles from a cone along its object's +z, moves them under gravity, ages them, and
// draws them as camera-facing quads ("Particles/Alpha Blended" unless given another material). Simulated in the
// per-frame hook with scaled time, in the object's local space or in world space. Random choices use the system's
// own generator, so particles never disturb the game's seeded random sequence.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <random>
#include <vector>

namespace engine {

class Mesh;
template <class T> class FieldList;

/// Coordinates particles live in.
enum class ParticleSystemSimulationSpace { Local, World };

/// One live particle; positions and velocities are in the simulation space.
struct Particle {
    Vector3 position;                       ///< Metres.
    Vector3 velocity;                       ///< Metres per second.
    float remainingLifetime = 0;            ///< Seconds until it dies.
    float startLifetime = 0;                ///< Seconds it lives in total.
    float startSize = 1;                    ///< Quad edge, metres.
    Color32 startColor{255, 255, 255, 255}; ///< Tint.
};

/// Emitter, simulator and renderer of particles.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Main settings.
    /// Length of one emission cycle, seconds.
    float duration = 5.0f;
    /// Starts a new cycle when one ends.
    bool looping = true;
    /// Plays when the object wakes up.
    bool playOnAwake = true;
    /// Lifetime of new particles, seconds (times startLifetimeMultiplier).
    float startLifetime = 5.0f;
    float startLifetimeMultiplier = 1.0f;
    /// Speed of new particles, metres per second.
    float startSpeed = 5.0f;
    /// Size of new particles, metres (times startSizeMultiplier).
    float startSize = 1.0f;
    float startSizeMultiplier = 1.0f;
    Color startColor = Color::White();
    /// Multiple of standard gravity (9.81 m/s^2 down) acting on particles.
    float gravityModifier = 0.0f;
    /// Live particles at most; emission beyond it is dropped.
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    /// Particles emitted per second while playing.
    float emissionRate = 10.0f;
    /// Half-angle of the emission cone around +z, degrees (0: straight along +z).
    float shapeAngle = 25.0f;
    /// Fades particles' alpha to zero over their life.
    bool fadeOut = true;

    /// Starts (or resumes) emitting.
    void Play();
    /// Stops emitting; live particles play out unless clear is true.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear() { particles.clear(); }
    /// Emits count particles now (whether playing or not), up to maxParticles.
    void Emit(int count);
    /// True from Play until Stop, or until a non-looping cycle has ended and its particles died.
    bool IsPlaying() const { return playing; }
    /// True while new particles are being emitted.
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Copies the live particles into out (resized) and returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles by the first count of the given ones (all when count < 0), up to maxParticles.
    void SetParticles(const std::vector<Particle>& values, int count = -1);
    /// Advances the simulation by dt seconds (the per-frame hook does this with the frame's scaled delta).
    void Simulate(float dt);
    /// Seeds the system's own random generator (tests, replays).
    void SetRandomSeed(uint32_t seed) { random.seed(seed); }

    void Start() override;
    void Update() override;
    Bounds GetBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

    /// The stored settings (not the live particles).
    static FieldList<ParticleSystem> Fields();

private:
    void EmitOne();
    float Uniform(float low, float high);

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;
    std::mt19937 random;
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
