/*
 * Simulates short-lived pictures in world space. Play arms the emitter; the late update then moves
 * and ages the living particles, removes the expired ones and emits new ones, and Draw derives
 * size and colour from age. As new particles come last, they are first drawn where they started,
 * at age zero.
 */
#include "engine/render/world/ParticleEmitter.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

float Pick(ParticleEmitter::Spread spread) {
    return Random::Cosmetic(spread.min, spread.max);
}

}  // namespace

ParticleEmitter::ParticleEmitter(const Asked<PictureAsk>& picture, int sortingOrder)
    : ParticleEmitter(LoadPicture(picture), sortingOrder) {}

ParticleEmitter::ParticleEmitter(Asset<Sprite> picture, int sortingOrder) : sprite(std::move(picture)) {
    order = sortingOrder;
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    // The burst waits for the late update, as a pooled effect is switched on first and placed afterwards.
    emitting = burstDue = true;
    elapsed = owed = 0;
}

void ParticleEmitter::Emit(int count) {
    const Affine& toWorld = Object().ToWorld();
    for (int i = 0; i < count; ++i) {
        const Vec2 start = area * Vec2(Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}));
        const Vec2 velocity = toWorld.Direction(Rotated({Pick(speed), 0}, Pick(angle)));
        const float turning = Pick(spin);
        // Position, velocity and scale take in the object's transform once, at birth, so later
        // changes to the object do not touch particles in flight.
        particles.push_back({toWorld.Point(start), velocity, startColor, Pick(scale) * Length(toWorld.y),
                             turning == 0 ? 0 : Pick({0, 360}), turning, Pick(lifetime)});
    }
}

void ParticleEmitter::OnLateUpdate() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles) {
        // The clamp stops drag from reversing the flight in a long frame: a drag of 3 over 0.5
        // seconds would take away 1.5 times the velocity.
        particle.velocity += gravity * seconds - particle.velocity * Clamp01(drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    // Fractions carry over between frames: at 30 a second and 0.02 seconds a frame, 0.6 emits
    // none, then 1.2 emits one and leaves 0.2. The exchange lets the burst count once.
    owed += rate * seconds + (std::exchange(burstDue, false) ? burst : 0);
    Emit(int(owed));
    owed -= int(owed);
    elapsed += seconds;
    // Checked after emitting, so a duration of zero still gives one update, enough for the burst.
    emitting = loop || elapsed < duration;
}

void ParticleEmitter::Draw(Painter& painter, const View& view) {
    for (const Particle& particle : particles) {
        // A lifetime of zero counts as fully lived, which avoids dividing by zero.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float size = particle.scale * Lerp(1.0f, endScale, life) * UnitsPerPixel;
        const Affine toWorld =
            Affine::From(particle.position, alongFlight ? AngleOf(particle.velocity) : particle.rotation, Vec2(size));
        painter.Draw(sprite.get(), sprite->Bounds(), view.worldToCanvas * toWorld,
                     {color * particle.color * colorOverLife.Evaluate(life), false, additive});
    }
}

}  // namespace engine
