/*
 * Starts and stops two groups of particle systems on request, by method call or animation event.
 * Awake gathers each group from beneath a named object, and Start silences both, so they play only
 * once something asks. The first group is expected and warned about when missing; the second is
 * optional. Enable and Disable here act on the particles, not on the component's own enabled
 * state.
 */
#include "scene/ParticleManager.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ParticleSystem;
using Systems = std::vector<Brasswick::Engine::ObjectRef<ParticleSystem>>;

namespace {

void Collect(Brasswick::Engine::GameObject* root, Systems& out)
{
    // Cleared before the null test, so a missing root leaves an empty group and a repeated call
    // doesn't add duplicates.
    out.clear();
    if (!root) return;
    for (ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>(true)) out.emplace_back(system);
}

void PlayAll(const Systems& systems, bool play)
{
    for (const auto& system : systems) {
        // The groups are gathered once, so a system may have been destroyed since; its reference
        // then gives null and is skipped.
        if (ParticleSystem* live = system.Get()) {
            if (play) {
                live->Play();
            } else {
                live->Stop();
            }
        }
    }
}

} // namespace

void ParticleManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    particlePath = fields.GetString("particle", particlePath);
    particle2Path = fields.GetString("particle2", particle2Path);
}

void ParticleManager::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // Checks the same two paths that Awake follows, each under its own field name.
    ChildPath::CheckObject(fields, *GetGameObject(), "particle", particlePath);
    ChildPath::CheckObject(fields, *GetGameObject(), "particle2", particle2Path);
}

void ParticleManager::Awake()
{
    Brasswick::Engine::GameObject* first = ChildPath::FindObject(*GetGameObject(), particlePath);
    if (!first) DecorationFields::WarnMissing(*GetGameObject(), "ParticleManager", "particle object");
    Collect(first, particles);
    Brasswick::Engine::GameObject* second = ChildPath::FindObject(*GetGameObject(), particle2Path);
    // Records that the object was found, not that it holds systems: an object without any sets
    // this to true and leaves the group empty.
    hasSecond = second != nullptr;
    Collect(second, particles2);
}

void ParticleManager::Start()
{
    // The systems start after this component (children come later), so the ones that would
    // play on their own start are told not to.
    for (const Systems* group : {&particles, &particles2}) {
        for (const auto& system : *group) {
            // Stopping alone wouldn't be enough, as a system that starts later would still begin
            // by itself.
            if (ParticleSystem* live = system.Get()) live->playOnAwake = false;
        }
    }
    // Covers systems that are already playing, which the flag cleared above doesn't stop.
    PlayAll(particles, false);
    PlayAll(particles2, false);
}

void ParticleManager::Enable() { PlayAll(particles, true); }
void ParticleManager::Disable() { PlayAll(particles, false); }
void ParticleManager::Enable2()
{
    // Without a second object the call does nothing, so a clip can send "Enable2" to an object
    // that has one group.
    if (hasSecond) PlayAll(particles2, true);
}
void ParticleManager::Disable2()
{
    if (hasSecond) PlayAll(particles2, false);
}

void ParticleManager::OnAnimationEvent(std::string_view /*function*/, std::string_view argument)
{
    // The argument must match exactly, case included; anything else is ignored, so other events on
    // the same clip pass by.
    if (argument == "Enable") Enable();
    else if (argument == "Disable") Disable();
    else if (argument == "Enable2") Enable2();
    else if (argument == "Disable2") Disable2();
}

} // namespace Cindral::Scene
