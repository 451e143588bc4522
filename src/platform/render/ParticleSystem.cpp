/*
 * Runs a particle emitter on the CPU: Update passes the frame time to Simulate, which ages, moves
 * and then emits particles, and CollectPieces turns the live ones into camera-facing quads. Two
 * flags steer playback: `emitting` allows new particles, while `playing` can outlast it until the
 * last live particle has died. time, nextBurst and emitDebt carry the emission's progress from one
 * step to the next, and Play resets them when it starts a system that was not playing.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F action)
{
    if (!withChildren) {
        action(*this);
        return;
    }
    // No separate call is made for this system here; it relies on the lookup returning the
    // object's own component as well.
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // After a plain Stop with particles still alive, `playing` is still set, so Play resumes
        // at the time already reached. Once they have died or been cleared by Stop, it begins
        // again from zero.
        if (!s.playing) {
            s.time = 0.0f;
            s.nextBurst = 0;
            s.emitDebt = 0.0f;
        }
        s.playing = true;
        s.emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior)
{
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.emitting = false;
        // Plain StopEmitting leaves `playing` set so the live particles finish their flight;
        // Simulate clears it when none are left.
        if (behavior == StopBehavior::StopEmittingAndClear) {
            s.particles.clear();
            s.playing = false;
        }
    });
}

// Leaves the flags and the emission clock alone, so a system that is emitting goes on doing so.
void ParticleSystem::Clear(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles.clear(); });
}

void ParticleSystem::SetAttractor(Transform* target, float strength)
{
    attractor = target;
    // Kept beside the raw pointer because the target may be destroyed first; Simulate asks the
    // token before it touches the pointer.
    attractorLife = target ? target->LifetimeToken() : nullptr;
    attractorStrength = strength;
}

float ParticleSystem::Random01()
{
    // Of a 32-bit draw the shift leaves 24 bits, which a float holds exactly; dividing by 2^24
    // gives 0 up to 16777215/16777216, never 1.
    return static_cast<float>(presentationRandom.Next() >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count)
{
    const glm::vec3 origin = GetTransform()->Position();
    // Particles beyond maxParticles are dropped, not put off to a later step.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        // A direction in the upper half of the sphere around the object's up axis.
        const float angle = Random01() * 6.2831853f;
        const float up = 0.3f + 0.7f * Random01();
        // Makes the direction unit length: up = 0.6 gives ring = 0.8. The max keeps rounding from
        // handing sqrt a negative number.
        const float ring = std::sqrt(std::max(0.0f, 1.0f - up * up));
        const glm::vec3 local(std::cos(angle) * ring, up, std::sin(angle) * ring);
        Particle p;
        p.position = origin;
        p.velocity = GetTransform()->TransformDirection(local) * settings.speed;
        p.startSize = settings.startSize;
        if (settings.hasStartSize3D) {
            for (int axis = 0; axis < 3; ++axis) {
                const float low = settings.startSize3DMin[axis];
                // One draw per axis, so the axes vary independently: a range of 1 to 3 with a draw
                // of 0.25 gives 1.5.
                p.startSize3D[axis] = low + (settings.startSize3DMax[axis] - low) * Random01();
            }
        } else {
            p.startSize3D = glm::vec3(settings.startSize);
        }
        p.startColor = settings.startColor;
        p.startLifetime = p.remainingLifetime = settings.lifetime;
        particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds)
{
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    // Ageing comes first, so expired particles free their places under maxParticles before
    // anything new is emitted.
    for (Particle& p : particles) p.remainingLifetime -= seconds;
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    const bool pulling = attractor && attractorLife && attractorLife->IsAlive();
    const glm::vec3 target = pulling ? attractor->Position() : glm::vec3(0.0f);
    for (Particle& p : particles) {
        if (pulling) {
            const glm::vec3 to = target - p.position;
            const float distance = glm::length(to);
            // The threshold avoids dividing by zero at the target itself. Velocity changes before
            // position, so the pull already counts in this step's movement.
            if (distance > 1e-4f) p.velocity += to / distance * attractorStrength * seconds;
        }
        p.position += p.velocity * seconds;
    }
    if (!emitting) {
        if (particles.empty()) playing = false;
        return;
    }
    time += seconds;
    // Needs the bursts in ascending time, as LoadParticles leaves them, because it stops at the
    // first one not yet due. A long step may fire several.
    for (; nextBurst < settings.bursts.size() && settings.bursts[nextBurst].time <= time; ++nextBurst) {
        Emit(settings.bursts[nextBurst].count);
    }
    // Bounded: a long frame cannot emit more than the system holds.
    emitDebt = std::min(emitDebt + settings.rate * seconds, static_cast<float>(settings.maxParticles));
    // The fraction is carried over: at rate 10 and steps of 0.016 s the debt grows by 0.16, so the
    // seventh step reaches 1.12, emits one and keeps 0.12.
    const int whole = static_cast<int>(emitDebt);
    emitDebt -= static_cast<float>(whole);
    Emit(whole);
    if (time >= settings.duration) {
        if (settings.loop) {
            // Keeps the overshoot, so a duration of 5 reached at 5.1 goes on from 0.1; bursts due
            // by then fire in the next step.
            time = std::fmod(time, settings.duration);
            nextBurst = 0;
        } else {
            emitting = false;
        }
    }
}

void ParticleSystem::Start()
{
    if (playOnAwake && !playing) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

Bounds ParticleSystem::WorldBounds() const
{
    // Must come before particles[0] is read below.
    if (particles.empty()) return {GetTransform()->Position(), glm::vec3(0.0f)};
    glm::vec3 lo = particles[0].position, hi = lo;
    float size = 0.0f;
    for (const Particle& p : particles) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        size = std::max(size, p.startSize);
    }
    Bounds bounds;
    // A quad's corner lies about 0.71 of its size from the centre, so padding by the largest full
    // size covers it however the camera is turned.
    bounds.SetMinMax(lo - glm::vec3(size), hi + glm::vec3(size));
    return bounds;
}

void ParticleSystem::CollectPieces(const Camera& camera, std::vector<RenderPiece>& out)
{
    // Cleared even when nothing will be drawn, so no quads linger from the previous call.
    quads.Clear();
    if (particles.empty()) return;
    const glm::vec3 right = camera.GetTransform()->TransformDirection({1, 0, 0});
    const glm::vec3 up = camera.GetTransform()->TransformDirection({0, 1, 0});
    for (const Particle& p : particles) {
        const float h = p.startSize * 0.5f;
        // Fraction of life left, which scales the alpha: 0.5 s remaining of 2 s draws at a quarter
        // of the start alpha.
        const float life = std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
        Color c = p.startColor;
        c.a *= life;
        const Color32 c32 = Color32::From(c);
        quads.Add(p.position - right * h - up * h, p.position + right * h - up * h, p.position + right * h + up * h,
                  p.position - right * h + up * h, c32, c32);
    }
    out.push_back(quads.Piece(DrawList::Kind::Particles, MaterialFor(0), "Particles"));
}

void ParticleSystem::LoadFields(const FieldReader& fields)
{
    Renderer::LoadFields(fields);
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
    Application* app = Application::Current();
    if (fields.Has("effect") && app) {
        settings = app->Render().Content().LoadParticles(fields.GetString("effect", ""));
        // The effect's material is taken only when none has been set by now, so one named in the
        // component's own fields wins.
        if (!SharedMaterial() && !settings.material.empty()) {
            SetSharedMaterial(app->Render().Content().LoadMaterial(settings.material));
        }
    }
}

} // namespace Brasswick::Engine
