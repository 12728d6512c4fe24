#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace vx {

// What a particle system emits; ranges are (min, max), drawn uniformly per particle.
struct ParticleSettings {
    struct Burst {
        float time = 0.0f;  // seconds after play()
        int count = 10;
    };
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;
    Vec2 lifetime{0.8f, 1.2f};        // seconds
    Vec2 speed{2.0f, 4.0f};           // metres per second
    Vec2 size{0.1f, 0.2f};            // width of a particle, metres
    Vec4 colorA{1.0f}, colorB{1.0f};  // each particle takes a colour between the two
    float gravity = 0.0f;             // times 9.81 m/s^2, downward
    float drag = 0.0f;                // share of the speed lost per second
    float rate = 0.0f;                // particles per second while playing
    std::vector<Burst> bursts;
    float coneAngle = 25.0f;  // degrees about the object's +y; 180 sends them every way
    float radius = 0.0f;      // particles start anywhere within this distance of the object, metres
    float endSize = 1.0f;     // size multiplier reached at the end of a particle's life
    float endAlpha = 0.0f;    // alpha multiplier reached at the end of its life
    int maxParticles = 256;
};

// Simple CPU particles in world space, drawn as camera-facing squares with the first material
// (default: "Particles/Alpha Blended" soft dots). Uses its own random source so that effects never
// change the game's seeded randomness.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    ParticleSettings& settings() { return _settings; }
    const ParticleSettings& settings() const { return _settings; }

    void play();
    // Stops emitting; particles in flight live out their lives.
    void stop();
    void clear() { _particles.clear(); }
    void emit(int count);
    bool isPlaying() const { return _playing; }
    bool isAlive() const { return _playing || !_particles.empty(); }
    std::size_t particleCount() const { return _particles.size(); }

    void awake() override;
    void update() override;
    // Advances the simulation by dt game seconds (update() calls it with the frame time).
    void simulate(float dt);
    Bounds bounds() const override;
    void collect(RenderList& list) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec4 color;
        float size;
        float age;
        float lifetime;
    };
    float random01();
    float randomIn(Vec2 range) { return range.x + (range.y - range.x) * random01(); }

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0.0f;      // seconds into the current cycle
    float _rateCarry = 0.0f;     // fraction of a particle owed by the emission rate
    std::size_t _nextBurst = 0;  // first burst of this cycle not yet fired
    std::uint64_t _rng;
};

}  // namespace vx
