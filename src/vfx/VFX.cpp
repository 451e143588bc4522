#include "vfx/VFX.h"

#include "platform/render/ParticleSystem.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

void VFX::SetPosition(glm::vec3 position, glm::vec3 direction, bool worldSpace)
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    if (worldSpace) {
        transform.SetPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
    if (glm::dot(direction, direction) > 0.0f) transform.LookAt(transform.Position() + direction);
}

void VFX::Play()
{
    playing = true;
    ++plays;
}

void VFX::Destroy()
{
    OnVFXDestroyed.Invoke();
    Brasswick::Engine::GameObject::Destroy(GetGameObject());
}

namespace {

Brasswick::Engine::Routine DestroyAfter(VFX* effect, float delay)
{
    co_yield Brasswick::Engine::WaitForSeconds(delay);
    effect->Destroy();
}

} // namespace

void VFX::Stop(float delay)
{
    playing = false;
    for (auto* system : GetGameObject()->GetComponentsInChildren<Brasswick::Engine::ParticleSystem>(true)) {
        system->Stop(true, Brasswick::Engine::ParticleSystem::StopBehavior::StopEmitting);
    }
    if (delay == 0.0f) {
        Destroy();
    } else if (delay > 0.0f) {
        StartRoutine(DestroyAfter(this, delay));
    }
}

} // namespace Cindral::Dungeon::Effects
