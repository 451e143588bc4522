/*
 * Lights and darkens one fence post through its material's emission and its particles. Awake
 * resolves the authored paths, Initialize then takes the material and remembers its glow, and
 * Enable and Disable fade between that glow and zero.
 */
#include "entities/NodeBarrierFence.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

void NodeBarrierFence::LoadFields(const FieldReader& fields)
{
    Component::LoadFields(fields);
    // The current path is the fallback, so a missing field leaves it unchanged.
    meshPath = fields.GetString("mesh", meshPath);
    particlePath = fields.GetString("particle", particlePath);
}

void NodeBarrierFence::CheckFieldPaths(const FieldReader& fields) const
{
    Component::CheckFieldPaths(fields);
    RendererParts::CheckPath(fields, *GetGameObject(), "mesh", meshPath);
    RendererParts::CheckPath(fields, *GetGameObject(), "particle", particlePath);
}

void NodeBarrierFence::Awake()
{
    const GameObject& owner = *GetGameObject();
    // A reference that is already set is kept; the path only fills an empty one.
    if (GameObject* found = RendererParts::Find(owner, meshPath); found && !mesh.Get()) mesh = found->GetComponent<Renderer>();
    if (GameObject* found = RendererParts::Find(owner, particlePath); found && !particle.Get()) {
        particle = found->GetComponent<ParticleSystem>();
    }
}

void NodeBarrierFence::Initialize()
{
    if (Renderer* renderer = mesh.Get()) matFence = renderer->GetMaterial();
    if (matFence) {
        // The glow has to be read before it is zeroed. A second run would read that 0 back as the
        // authored glow, and Enable would then fade to dark.
        baseMatIntensity = matFence->GetFloat(EMISSION_INTENSITY);
        matFence->SetFloat(EMISSION_INTENSITY, 0.0f);
    }
    if (ParticleSystem* particles = particle.Get()) particles->GetGameObject()->SetActive(false);
}

void NodeBarrierFence::Enable()
{
    if (ParticleSystem* particles = particle.Get()) {
        // Initialize left the particle object inactive, so it is activated before it plays.
        particles->GetGameObject()->SetActive(true);
        particles->Play(true);
    }
    if (matFence) {
        // Ends a fade still under way. Switched on 0.5 s after Disable, the 1.5 s fade-out would
        // have another second to run against this one.
        MaterialTweens::StopTweens(*matFence);
        MaterialTweens::Float(matFence, EMISSION_INTENSITY, baseMatIntensity, kEnableDuration);
    }
}

void NodeBarrierFence::Disable()
{
    // Only emission stops; the object stays active, so particles already in the air can finish.
    if (ParticleSystem* particles = particle.Get()) particles->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
    if (matFence) {
        MaterialTweens::StopTweens(*matFence);
        MaterialTweens::Float(matFence, EMISSION_INTENSITY, 0.0f, kDisableDuration);
    }
}

} // namespace Cindral::Dungeon::Entities
