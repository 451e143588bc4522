#pragma once

#include "platform/core/RandomGenerator.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleSettings.h"
#include "platform/render/QuadBuffer.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {

class Lifetime;
class Transform;

// An emitter of fading camera-facing quads, simulated in Update on scaled frame time. Its
// randomness comes from one presentation stream shared by every particle system and seeded
// once, never from the game's seeded generator, so effects cannot change a mission's draws.
// Content fields: "effect" (content particles), "playOnAwake" (default true), the renderer's
// "material" (else the effect's).
class ParticleSystem : public Renderer {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    ParticleSettings settings;
    bool playOnAwake = true;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    Color StartColor() const { return settings.startColor; }
    void SetStartColor(const Color& value) { settings.startColor = value; }

    // Pulls live particles toward the target at `strength` units per second squared; a
    // destroyed target stops pulling. Null clears it.
    void SetAttractor(Transform* target, float strength);
    // Advances by `seconds` (Update calls it with the frame's scaled time).
    void Simulate(float seconds);

    Bounds WorldBounds() const override;
    void CollectPieces(const Camera& camera, std::vector<RenderPiece>& out) override;
    void LoadFields(const FieldReader& fields) override;

    // The presentation stream (tests reseed it for repeatable effects).
    static RandomGenerator& PresentationRandom() { return presentationRandom; }

protected:
    void Start() override;
    void Update() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F action);
    void Emit(int count);
    float Random01();

    std::vector<Particle> particles;
    float time = 0.0f;
    float emitDebt = 0.0f;
    std::size_t nextBurst = 0;
    bool playing = false;
    bool emitting = false;
    Transform* attractor = nullptr;
    std::shared_ptr<const Lifetime> attractorLife;
    float attractorStrength = 0.0f;
    QuadBuffer quads;

    static inline RandomGenerator presentationRandom{0x9E3779B9u};
};

} // namespace Brasswick::Engine
