/*
 * Plays an effect's sounds, clip and particles, then ends and destroys it, partly through calls
 * delayed by the time manager. Those calls may run after the component is gone, so most of them
 * capture the shared State block instead of the effect. Play leads to DefineEnd, which reaches End
 * now or after the duration, and End goes on to Destroy when autoDestroy is set. EndOn and
 * DestroyOn use the live effect's virtual methods if it still exists, and otherwise raise the
 * events from the block alone.
 */
#include "vfx/VFX.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::ParticleSystem;
using Brasswick::Utils::TimeManager;

// The state member is declared before the two event references, so it already exists when they
// bind to its events; that declaration order must stay.
VFX::VFX() : state(std::make_shared<State>()), OnEnded(state->onEnded), OnDestroyed(state->onDestroyed)
{
    state->self = VFXHandle(this);
}

// The delayed calls still to come read what End needs from the block.
VFX::~VFX() { state->autoDestroy = autoDestroy; }

void VFX::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    duration = fields.GetFloat("duration", duration);
    autoPlayParticles = fields.GetBool("autoPlayParticles", autoPlayParticles);
    autoPlayAnimation = fields.GetBool("autoPlayAnimation", autoPlayAnimation);
    autoDestroy = fields.GetBool("autoDestroy", autoDestroy);
    updateLockat = fields.GetBool("updateLockat", updateLockat);
    fmodEventStart = fields.GetString("fmodEventStart", fmodEventStart);
    if (fields.Has("additionnalEventStart")) additionnalEventStart = fields.GetStringList("additionnalEventStart");
    fmodEventStartDelay = fields.GetFloat("fmodEventStartDelay", fmodEventStartDelay);
    // Both lists are emptied before the early returns, so a missing or null list leaves no timed
    // sounds, whereas a missing plain field keeps its value.
    fmodEventsOnStart.clear();
    attachedPaths.clear();
    if (!fields.Has("fmodEventsOnStart")) return;
    const nlohmann::json& list = fields.Json().at("fmodEventsOnStart");
    if (list.is_null()) return;
    if (!list.is_array()) fields.Fail("fmodEventsOnStart", "must be a list of timed sounds");
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) fields.Fail("fmodEventsOnStart", "must hold objects");
        const Brasswick::Engine::FieldReader sound(entry, &fields.Context());
        SoundFx fx;
        fx.fmodEvent = sound.GetString("fmodEvent", "");
        fx.delay = sound.GetFloat("delay", 0.0f);
        fmodEventsOnStart.push_back(std::move(fx));
        // Pushed together with its sound, even when empty, so that index i means the same entry in
        // both lists when Awake resolves the paths.
        attachedPaths.push_back(sound.GetString("attachedTo", ""));
    }
}

void VFX::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    for (const std::string& path : attachedPaths) {
        if (!path.empty() && !GetGameObject()->FindChild(path)) {
            fields.Fail("fmodEventsOnStart", "attachedTo \"" + path + "\" is not an object under the effect");
        }
    }
}

void VFX::Awake()
{
    state->object = ObjectRef<GameObject>(GetGameObject());
    for (std::size_t i = 0; i < attachedPaths.size() && i < fmodEventsOnStart.size(); ++i) {
        if (!attachedPaths[i].empty()) fmodEventsOnStart[i].attachedTo = GetGameObject()->FindChild(attachedPaths[i]);
    }
    cAnimation = GetGameObject()->GetComponent<Brasswick::Engine::ClipPlayer>();
    particles.clear();
    // Active by their own flags up to the effect: the hierarchy may not have marked the
    // children active yet while the effect awakes.
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        bool active = true;
        // The walk stops below the effect's object, whose own flag is not consulted. A system
        // under an inactive child is left out even if its own object is active.
        for (GameObject* at = system->GetGameObject(); at && at != GetGameObject(); at = at->Parent()) {
            active = active && at->ActiveSelf();
        }
        if (active) particles.emplace_back(system);
    }
    // Comes last because it stops the clip and particle systems gathered just above.
    ResetData();
}

// Drops the OnDestroyed listeners but keeps those of OnEnded. Since Awake calls it, a listener
// added to OnDestroyed before then is lost.
void VFX::ResetData()
{
    OnDestroyed.Clear();
    ResetAnimation();
    ResetParticules();
    isPlaying = false;
}

void VFX::ResetAnimation()
{
    if (Brasswick::Engine::ClipPlayer* clip = cAnimation.Get()) {
        clip->SetPlayAutomatically(false);
        clip->Stop();
    }
}

void VFX::ResetParticules()
{
    for (const auto& handle : particles) {
        if (ParticleSystem* system = handle.Get()) {
            system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
            system->Clear(true);
        }
    }
}

void VFX::SetPosition(glm::vec3 position, glm::vec3 direction, bool worldSpace)
{
    GameObject* object = GetGameObject();
    if (!object) return;
    Brasswick::Engine::Transform& transform = object->GetTransform();
    if (worldSpace) {
        transform.SetPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
    // The squared length test skips a zero direction, which gives nothing to face. The target is
    // built after the move: at (1,0,0) with direction (0,0,1) the effect looks at (1,0,1).
    if (updateLockat && glm::dot(direction, direction) > 0.0f) transform.LookAt(transform.Position() + direction);
}

void VFX::PlaySound(const std::shared_ptr<State>& state, const std::string& path,
                    const ObjectRef<GameObject>& attachedTo)
{
    GameObject* on = attachedTo.Get();
    if (!on) on = state->object.Get();
    // Gone with its effect: nothing left to follow.
    if (!on) return;
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(on, path);
}

void VFX::Play()
{
    isPlaying = true;
    ++plays;
    // Covers a Play that comes before Awake has filled in the object; without it the sounds would
    // have nothing to play on.
    if (!state->object) state->object = ObjectRef<GameObject>(GetGameObject());
    // The additional events depend on the main one: with fmodEventStart empty they are not played
    // either.
    if (!fmodEventStart.empty()) {
        std::vector<std::string> paths{fmodEventStart};
        paths.insert(paths.end(), additionnalEventStart.begin(), additionnalEventStart.end());
        // Holds copies of the paths and a share of the block, not the effect itself, so a delayed
        // sound neither needs the component nor sees later changes to its fields.
        auto playAll = [state = state, paths = std::move(paths)] {
            for (const std::string& path : paths) PlaySound(state, path, nullptr);
        };
        if (fmodEventStartDelay > 0.0f) {
            TimeManager::Delay(fmodEventStartDelay, std::move(playAll));
        } else {
            playAll();
        }
    }
    for (const SoundFx& sound : fmodEventsOnStart) {
        auto playOne = [state = state, sound] { PlaySound(state, sound.fmodEvent, sound.attachedTo); };
        if (sound.delay > 0.0f) {
            TimeManager::Delay(sound.delay, std::move(playOne));
        } else {
            playOne();
        }
    }
    if (autoPlayAnimation) PlayAnimation();
    if (autoPlayParticles) PlayParticules();
    // Kept last because a duration of 0 or less runs End at once, which may destroy the effect.
    DefineEnd();
}

// Holds only a handle, so a start whose effect has gone by then is dropped; delayed ends and
// destructions, by contrast, still raise their events.
void VFX::Play(float delay)
{
    TimeManager::Delay(delay, [self = VFXHandle(this)] {
        if (VFX* effect = self.Get()) effect->Play();
    });
}

void VFX::PlayAnimation()
{
    if (Brasswick::Engine::ClipPlayer* clip = cAnimation.Get()) clip->Play();
}

void VFX::PlayParticules()
{
    for (const auto& handle : particles) {
        if (ParticleSystem* system = handle.Get()) system->Play(false);
    }
}

void VFX::StopParticules()
{
    for (const auto& handle : particles) {
        if (ParticleSystem* system = handle.Get()) system->Stop(false, ParticleSystem::StopBehavior::StopEmitting);
    }
}

// Each Play schedules its own end, and with a duration of 2 that end comes two seconds after that
// Play.
void VFX::DefineEnd()
{
    if (duration > 0.0f) {
        TimeManager::Delay(duration, [state = state] { EndOn(state); });
    } else {
        End();
    }
}

void VFX::End()
{
    // A listener may destroy the effect, so everything after the Invoke goes through this local
    // share and not through members. autoDestroy is copied beforehand for the same reason.
    const std::shared_ptr<State> keep = state;
    keep->autoDestroy = autoDestroy;
    keep->onEnded.Invoke(keep->self);
    if (!keep->autoDestroy) return;
    if (VFX* effect = keep->self.Get()) {
        effect->Destroy();
    } else {
        DestroyOn(keep);
    }
}

void VFX::Destroy()
{
    // The listeners may destroy or reset the effect: keep the block for the removal.
    const std::shared_ptr<State> keep = state;
    keep->onDestroyed.Invoke(keep->self);
    if (GameObject* object = keep->object.Get()) {
        // A listener may already have asked for the removal, in which case it is not requested
        // twice.
        if (!object->IsDestroyPending()) GameObject::Destroy(object);
    }
}

void VFX::EndOn(const std::shared_ptr<State>& state)
{
    if (VFX* effect = state->self.Get()) {
        effect->End();
        return;
    }
    state->onEnded.Invoke(state->self);
    // With the component gone, this is the value its destructor saved.
    if (state->autoDestroy) DestroyOn(state);
}

void VFX::DestroyOn(const std::shared_ptr<State>& state)
{
    if (VFX* effect = state->self.Get()) {
        effect->Destroy();
        return;
    }
    state->onDestroyed.Invoke(state->self);
}

// Emission stops in every case; the delayed destruction goes through the block, so OnDestroyed is
// raised even if the effect vanishes during the wait.
void VFX::Stop(float delayDestroy)
{
    StopParticules();
    if (delayDestroy == 0.0f) {
        Destroy();
    } else if (delayDestroy > 0.0f) {
        TimeManager::Delay(delayDestroy, [state = state] { DestroyOn(state); });
    }
}

// StopAfterSeconds(2, 1) stops emission at 2 seconds and destroys at 3. If the effect is gone by
// 2, OnDestroyed is still raised at 3.
void VFX::StopAfterSeconds(float seconds, float delay)
{
    TimeManager::Delay(seconds, [state = state, delay] {
        if (VFX* effect = state->self.Get()) {
            effect->Stop(delay);
            return;
        }
        // Gone already: no particles to stop, the destruction still raises its event.
        if (delay == 0.0f) {
            DestroyOn(state);
        } else if (delay > 0.0f) {
            TimeManager::Delay(delay, [state] { DestroyOn(state); });
        }
    });
}

void VFX::Update()
{
    // Play sets the flag and ResetData clears it, so UpdatePlaying keeps running after End or Stop
    // while the object lives.
    if (isPlaying) UpdatePlaying();
}

} // namespace Cindral::Dungeon::Effects
