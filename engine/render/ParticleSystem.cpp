/*
 * Simulates particles on the CPU and rebuilds one mesh of quads from them at each draw collection.
 * Update drives Simulate, which moves and ages the live particles, removes the dead and then
 * emits, so a new particle first moves on the following step. Play and Stop set the flags that
 * steer Simulate, while the cycle time and the emission debt carry over from step to step.
 * CollectDraws reads the same particle list and writes its quads in world space, whichever space
 * is simulated.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float GRAVITY = 9.81f; // metres per second squared

// A soft round dot, so default particles read as puffs rather than squares.
const std::shared_ptr<Texture2D>& DefaultParticleTexture() {
    // Built on first use and then shared by every system that takes the default material.
    static const std::shared_ptr<Texture2D> texture = [] {
        constexpr int SIZE = 32;
        auto t = std::make_shared<Texture2D>(SIZE, SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Texel centres mapped to -1..1 on both axes: x = 0 gives -0.97 and x = 31 gives
                // 0.97, so the dot is symmetric.
                const float dx = (x + 0.5f) / SIZE * 2.0f - 1.0f, dy = (y + 0.5f) / SIZE * 2.0f - 1.0f;
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // The smoothstep curve flattens the falloff at the centre and the rim: a = 0.25
                // becomes about 0.16, while 0.5 stays 0.5.
                t->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)));
            }
        }
        t->SetName("Default-Particle");
        t->Apply();
        return t;
    }();
    return texture;
}

uint32_t NextSeed() {
    static uint32_t counter = 0x9E3779B9u;
    // Unsigned arithmetic wraps by definition. Each system gets the next value, so systems created
    // one after another start with different seeds.
    counter = counter * 1664525u + 1013904223u;
    return counter;
}

} // namespace

ParticleSystem::ParticleSystem() : random(NextSeed()), mesh(std::make_shared<Mesh>("Particles")) {
    auto material = Material::Create("Particles/Alpha Blended");
    material->SetMainTexture(DefaultParticleTexture());
    SetSharedMaterial(std::move(material));
    SetShadowCastingMode(ShadowCastingMode::Off);
    SetReceiveShadows(false);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Start() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    // Calling Play while already emitting leaves the running cycle alone; only a fresh start
    // clears the cycle time and the fraction of a particle still owed.
    if (!emitting) {
        cycleTime = 0.0f;
        emissionDebt = 0.0f;
    }
    playing = true;
    emitting = true;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    emitting = false;
    if (clear) {
        Clear();
    }
}

float ParticleSystem::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles.size()) >= maxParticles) {
        return;
    }
    // A direction inside the cone around +z, uniform in angle.
    const float tilt = Uniform(0.0f, shapeAngle) * Mathf::DEG2RAD;
    // Tilt is drawn before turn; swapping the two draws would change what a given seed produces.
    const float turn = Uniform(0.0f, 2.0f * Mathf::PI);
    Vector3 direction(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt));
    Vector3 position;
    // In world space the object's pose is baked in at birth, so the particle stays behind when the
    // object moves. In local space it starts at the origin, and the object's matrix is applied
    // when bounds or quads are made.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        direction = GetTransform()->TransformDirection(direction);
        position = GetTransform()->GetPosition();
    }
    Particle p;
    p.position = position;
    p.velocity = direction * startSpeed;
    p.startLifetime = std::max(startLifetime * startLifetimeMultiplier, 0.0f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = startSize * startSizeMultiplier;
    p.startColor = Color32(startColor);
    particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& values, int count) {
    // The smallest limit wins: count 5 with 3 values and maxParticles 2 keeps 2. A negative
    // maxParticles is raised to 0 before the cast, which would otherwise make it huge.
    const size_t n = std::min({count < 0 ? values.size() : static_cast<size_t>(count), values.size(),
                               static_cast<size_t>(std::max(maxParticles, 0))});
    particles.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
    // A particle given no life dies at once, as it would after its time ran out.
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::Simulate(float dt) {
    // A zero step, as with stopped time, changes nothing: no ageing, no emission and no end of
    // cycle.
    if (dt <= 0.0f) {
        return;
    }
    Vector3 gravity = Vector3::Down() * (GRAVITY * gravityModifier);
    if (simulationSpace == ParticleSystemSimulationSpace::Local) {
        // Gravity points down in the world, so it is turned into the object's axes; otherwise
        // particles of a tilted object would fall along its own down.
        gravity = GetTransform()->InverseTransformDirection(gravity);
    }
    for (Particle& p : particles) {
        // Velocity is updated first and the new value moves the particle: from rest with
        // gravityModifier 1 and dt 0.1, velocity becomes -0.981 and the height changes by -0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    // The dead go before emission, so their places under maxParticles are free for this step's new
    // particles.
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (emitting) {
        cycleTime += dt;
        emissionDebt += emissionRate * dt;
        // Only whole particles are emitted and the fraction is kept: at rate 10 and dt 0.016 the
        // debt grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps 0.12.
        // Particles dropped at the maxParticles limit are paid off too, so they are not made up
        // later.
        const int due = static_cast<int>(emissionDebt);
        emissionDebt -= static_cast<float>(due);
        Emit(due);
        if (cycleTime >= duration) {
            if (looping) {
                // Subtracting instead of zeroing keeps the overshoot, so a cycle of 5 that ends at
                // 5.01 starts the next one at 0.01.
                cycleTime -= duration;
            } else {
                emitting = false;
            }
        }
    }
    if (!emitting && playing && particles.empty()) {
        playing = false;
    }
}

Bounds ParticleSystem::GetBounds() const {
    const Matrix4x4 toWorld = simulationSpace == ParticleSystemSimulationSpace::Local
                                  ? GetTransform()->LocalToWorldMatrix()
                                  : Matrix4x4::Identity();
    // Starts as a point at the object, so a system without particles still has a box at its place.
    Bounds bounds(GetTransform()->GetPosition(), Vector3::Zero());
    for (const Particle& p : particles) {
        Bounds one(toWorld.MultiplyPoint3x4(p.position), Vector3::One() * p.startSize);
        bounds.Encapsulate(one);
    }
    return bounds;
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (particles.empty() || GetSharedMaterial() == nullptr) {
        return;
    }
    const Matrix4x4 toWorld = simulationSpace == ParticleSystemSimulationSpace::Local
                                  ? GetTransform()->LocalToWorldMatrix()
                                  : Matrix4x4::Identity();
    // All quads share the camera's axes, so they lie parallel to its view plane.
    const Vector3 right = camera.GetTransform()->Right();
    const Vector3 up = camera.GetTransform()->Up();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<uint32_t> indices;
    vertices.reserve(particles.size() * 4);
    for (const Particle& p : particles) {
        const Vector3 center = toWorld.MultiplyPoint3x4(p.position);
        const Vector3 r = right * (p.startSize * 0.5f), u = up * (p.startSize * 0.5f);
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        // Corners run bottom left, top left, top right, bottom right as the camera sees them, so
        // both triangles below wind clockwise and face it.
        vertices.insert(vertices.end(), {center - r - u, center - r + u, center + r + u, center + r - u});
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        Color32 c = p.startColor;
        if (fadeOut && p.startLifetime > 0.0f) {
            // Alpha 200 with 1.25 of 5 seconds left becomes 50. The clamp covers particles from
            // SetParticles whose remaining time exceeds their start lifetime.
            c.a = static_cast<uint8_t>(c.a * std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f));
        }
        colors.insert(colors.end(), {c, c, c, c});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->Clear();
    // Vertices go in before the triangles, because indices are checked against the vertex count.
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetColors32(std::move(colors));
    // Beyond 16384 quads, at four vertices each, indices no longer fit in 16 bits.
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetTriangles(std::move(indices));
    DrawItem item = BaseItem();
    // The vertices are already in world space; the object's matrix would move them a second time.
    item.model = Matrix4x4::Identity();
    // The item borrows the system's own mesh, which the next call rebuilds for its camera.
    item.mesh = mesh.get();
    item.material = GetSharedMaterial().get();
    item.worldBounds = mesh->GetBounds();
    out.push_back(item);
}

} // namespace engine
