/*
 * Ages and moves the particles each frame, drops the expired ones, then adds new ones from a
 * steady rate and from timed bursts. play() resets the clock, carry and burst index that
 * simulate() advances, while emit() also works when no cycle is running. Positions are kept in
 * world space, so moving the object affects only particles emitted afterwards.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/render/SoftDisc.h"

namespace vx {

namespace {
std::uint64_t nextSeed() {
    static std::uint64_t counter = 0;
    // Counting before multiplying keeps the first seed from being zero, a state the xorshift in
    // random01() could never leave.
    return 0x9E3779B97F4A7C15ull * ++counter;
}
}  // namespace

ParticleSystem::ParticleSystem() : _rng(nextSeed()) {
    setMaterial(Material::create("Particles/Alpha Blended", softDiscTexture()));
    setCastShadows(false);
}

float ParticleSystem::random01() {
    _rng ^= _rng << 13;
    _rng ^= _rng >> 7;
    _rng ^= _rng << 17;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(_rng >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::awake() {
    if (_settings.playOnAwake) play();
}

void ParticleSystem::play() {
    _playing = true;
    _playTime = 0.0f;
    _rateCarry = 0.0f;
    _nextBurst = 0;
}

void ParticleSystem::stop() { _playing = false; }

void ParticleSystem::emit(int count) {
    const ParticleSettings& s = _settings;
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    // The lowest y a direction may have: about 0 at 90 degrees, which gives the upper half sphere,
    // and -1 at 180, the whole sphere.
    const float cosMax = std::cos(std::clamp(s.coneAngle, 0.0f, 180.0f) * kDeg2Rad);
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < s.maxParticles; ++i) {
        // A direction uniform over the spherical cap about +y within the cone.
        const float y = 1.0f - (1.0f - cosMax) * random01();
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float a = 2.0f * kPi * random01();
        const Vec3 dir = rotation * Vec3(r * std::cos(a), y, r * std::sin(a));
        // The cube root spreads the starting points evenly through the volume instead of crowding
        // them at the centre.
        const Vec3 offset = s.radius > 0.0f ? dir * (s.radius * std::cbrt(random01())) : Vec3(0.0f);
        Particle p;
        p.position = origin + offset;
        p.velocity = dir * randomIn(s.speed);
        p.color = glm::mix(s.colorA, s.colorB, random01());
        p.size = randomIn(s.size);
        p.age = 0.0f;
        // The floor keeps age / lifetime in collect() from dividing by zero.
        p.lifetime = std::max(1e-3f, randomIn(s.lifetime));
        _particles.push_back(p);
    }
}

void ParticleSystem::update() { simulate(Time::deltaTime()); }

void ParticleSystem::simulate(float dt) {
    const ParticleSettings& s = _settings;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= 9.81f * s.gravity * dt;
        // Clamped so that strong drag over a long step stops the particle instead of reversing it:
        // drag 4 with dt 0.5 would give a factor of -1.
        p.velocity *= std::max(0.0f, 1.0f - s.drag * dt);
        p.position += p.velocity * dt;
    }
    // Done before emitting, so the expired ones free their places under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;

    _playTime += dt;
    _rateCarry += s.rate * dt;
    // Only whole particles are emitted and the fraction waits: rate 10 with dt 0.25 gives 2.5, so
    // 2 now, then 3 on the next step.
    const int fromRate = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(fromRate);
    emit(fromRate);
    // Bursts are listed in time order.
    for (; _nextBurst < s.bursts.size() && s.bursts[_nextBurst].time <= _playTime; ++_nextBurst)
        emit(s.bursts[_nextBurst].count);
    if (_playTime >= s.duration) {
        if (s.looping) {
            // Keeps the overshoot, so repeated cycles don't drift later.
            _playTime -= s.duration;
            _nextBurst = 0;
        } else {
            _playing = false;
        }
    }
}

Bounds ParticleSystem::bounds() const {
    if (_particles.empty()) return Bounds(transform().position(), Vec3(0.0f));
    Bounds b(_particles.front().position, Vec3(0.0f));
    float largest = 0.0f;
    for (const Particle& p : _particles) {
        b.encapsulate(p.position);
        largest = std::max(largest, p.size);
    }
    b.extents += Vec3(largest * std::max(1.0f, _settings.endSize) * 0.5f);
    return b;
}

void ParticleSystem::collect(RenderList& list) const {
    const Material* m = material();
    if (_particles.empty() || !m) return;
    const Vec3 right = list.cameraRight(), up = list.cameraUp();
    const Vec4 tint = m->finalColor();
    // The pointer leads into the list's shared vertex store, so all six vertices per particle are
    // written before anything else is added.
    DynamicVertex* v = list.addDynamic(RenderList::Stage::Scene, *m, _particles.size() * 6, bounds().center);
    for (const Particle& p : _particles) {
        const float t = p.age / p.lifetime;
        const float half = 0.5f * p.size * lerpUnclamped(1.0f, _settings.endSize, t);
        Vec4 c = p.color * tint;
        c.a *= lerpUnclamped(1.0f, _settings.endAlpha, t);
        const Vec3 r = right * half, u = up * half;
        const DynamicVertex a{p.position - r - u, {0, 1}, c}, b{p.position + r - u, {1, 1}, c},
            cc{p.position + r + u, {1, 0}, c}, d{p.position - r + u, {0, 0}, c};
        *v++ = a;
        *v++ = b;
        *v++ = cc;
        *v++ = a;
        *v++ = cc;
        *v++ = d;
    }
}

}  // namespace vx
