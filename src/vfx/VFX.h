#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class ClipPlayer;
class GameObject;
class ParticleSystem;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

class VFX;

// What an effect's listeners receive: reads null once the effect is gone, since its delayed
// calls may raise its events after its object has been destroyed.
using VFXHandle = Brasswick::Engine::ObjectRef<VFX>;

// One visual effect on the root of its template: placed, played (sounds, clip, particles),
// ended after `duration` (OnEnded, and destroyed with `autoDestroy`), stopped or destroyed
// (OnDestroyed). Content fields: "duration", "autoPlayParticles", "autoPlayAnimation",
// "autoDestroy", "updateLockat", "fmodEventStart", "additionnalEventStart",
// "fmodEventStartDelay", "fmodEventsOnStart" (a list of { "fmodEvent", "delay", "attachedTo":
// a path under the effect's object }).
class VFX : public Brasswick::Engine::Component {
public:
    // What the effect's delayed calls read: its events and the little they need once the
    // component may be gone.
    struct State {
        Brasswick::Delegates::Event<VFXHandle> onEnded;
        Brasswick::Delegates::Event<VFXHandle> onDestroyed;
        VFXHandle self;
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object;
        bool autoDestroy = false;
    };

private:
    std::shared_ptr<State> state;

public:
    // A timed sound started by Play.
    struct SoundFx {
        std::string fmodEvent;
        float delay = 0.0f;
        // Where the sound plays; the effect's own object when this is gone or was never set.
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> attachedTo;
    };

    VFX();
    ~VFX() override;

    float duration = 1.0f;
    bool autoPlayParticles = false;
    bool autoPlayAnimation = false;
    bool autoDestroy = false;
    bool updateLockat = false;
    std::string fmodEventStart;
    std::vector<std::string> additionnalEventStart;
    float fmodEventStartDelay = 0.0f;
    std::vector<SoundFx> fmodEventsOnStart;

    // The events live in a block the effect's delayed calls share, so they can still be raised
    // once the effect is gone; raised over a copy of their listeners.
    Brasswick::Delegates::Event<VFXHandle>& OnEnded;
    Brasswick::Delegates::Event<VFXHandle>& OnDestroyed;

    virtual void ResetData();
    // At the position (world or local); facing the direction only with `updateLockat`.
    virtual void SetPosition(glm::vec3 position, glm::vec3 direction, bool worldSpace);
    virtual void Play();
    // After `seconds`, Stop(delay).
    virtual void StopAfterSeconds(float seconds, float delay);
    // Stops emission (live particles finish); then 0 destroys at once, a positive delay after
    // that many seconds, a negative one keeps the object.
    virtual void Stop(float delayDestroy);
    virtual void DefineEnd();
    virtual void End();
    virtual void UpdatePlaying() {}
    // Raises OnDestroyed, then removes the object (nothing more when it is already going).
    virtual void Destroy();

    void ResetAnimation();
    void ResetParticules();
    float GetDuration() const { return duration; }
    void PlayAnimation();
    void PlayParticules();
    // Play after `delay` seconds through the time manager.
    void Play(float delay);
    void StopParticules();

    bool IsPlaying() const { return isPlaying; }
    // How many times Play has run on it.
    int PlayCount() const { return plays; }
    Brasswick::Engine::ClipPlayer* Animation() const { return cAnimation.Get(); }
    const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem>>& Particles() const
    {
        return particles;
    }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Update() override;

    const std::shared_ptr<State>& GetState() const { return state; }
    // End and Destroy as the delayed calls run them: on the effect while it lives, else the
    // base behaviour over the shared block (its events raised, nothing left to remove).
    static void EndOn(const std::shared_ptr<State>& state);
    static void DestroyOn(const std::shared_ptr<State>& state);

private:
    static void PlaySound(const std::shared_ptr<State>& state, const std::string& path,
                          const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>& attachedTo);

    Brasswick::Engine::ObjectRef<Brasswick::Engine::ClipPlayer> cAnimation;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem>> particles;
    bool isPlaying = false;
    int plays = 0;
    // The authored "attachedTo" paths, resolved when the effect awakes.
    std::vector<std::string> attachedPaths;
};

} // namespace Cindral::Dungeon::Effects
