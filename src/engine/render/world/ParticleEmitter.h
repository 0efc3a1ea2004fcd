#pragma once

#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/PictureAsk.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Drawable.h"

namespace engine {

// Sparks, smoke and dust: small pictures that fly from the object, fade and die. They live in the world, so they
// stay behind when the object moves, and all vanish when it is switched off. They never affect a match.
class ParticleEmitter : public Drawable {
public:
    // Each particle draws its own value between the two.
    struct Spread {
        float min, max;
    };

    ParticleEmitter() = default;
    // A picture that the code asks for, or one that a template names.
    explicit ParticleEmitter(const Asked<PictureAsk>& picture, int order = 0);
    explicit ParticleEmitter(Asset<Sprite> picture, int order = 0);

    Asset<Sprite> sprite;
    bool additive = false;
    bool playOnEnable = true;
    bool loop = false;
    float duration = 0;  // Of the steady stream, unless it loops.
    float rate = 0;      // Particles a second.
    int burst = 0;       // Particles at the start.

    Vec2 area{0, 0};       // They start anywhere in this rectangle around the object.
    Spread angle{0, 360};  // Of their flight, turned with the object.
    Spread speed{1, 2};    // Units a second.
    Spread lifetime{0.4f, 0.6f};
    Spread scale{1, 1};
    Spread spin{0, 0};         // Degrees a second. Those that do not spin stay upright.
    bool alongFlight = false;  // Points the picture's x axis the way they fly.
    float endScale = 1;        // Times the starting scale.
    Vec2 gravity{0, 0};
    float drag = 0;  // Share of the speed lost in a second.
    Color startColor;
    Gradient colorOverLife = Gradient::Between(colors::White, colors::White.WithAlpha(0));

    void Play();
    // Those in flight live on.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return emitting || !particles.empty(); }

    bool MayShowIn(const Box&) const override { return sprite && !particles.empty(); }
    void Draw(Painter& painter, const View& view) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float scale, rotation, spin, lifetime;
        float age = 0;
    };

    void OnLateUpdate() override;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace engine
