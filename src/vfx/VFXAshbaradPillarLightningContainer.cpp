#include "vfx/VFXAshbaradPillarLightningContainer.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

void VFXAshbaradPillarLightningContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectileContainer::LoadFields(fields);
    beamPath = fields.GetString("beam", beamPath);
}

void VFXAshbaradPillarLightningContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectileContainer::CheckFieldPaths(fields);
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "beam", beamPath);
}

void VFXAshbaradPillarLightningContainer::InitializeVfx()
{
    Brasswick::Engine::GameObject& owner = *GetGameObject();
    for (VFX* part : owner.GetComponentsInChildren<VFX>(true)) AddVfx(part);
    if (!beamPath.empty()) {
        if (Brasswick::Engine::GameObject* found = Brasswick::Engine::ChildPath::FindObject(owner, beamPath)) {
            beam = &found->GetTransform();
        }
    }
}

void VFXAshbaradPillarLightningContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    destination = value;
    Stretch();
}

void VFXAshbaradPillarLightningContainer::UpdateStartTransform()
{
    VFXProjectileContainer::UpdateStartTransform();
    Stretch();
}

void VFXAshbaradPillarLightningContainer::Stretch()
{
    if (!destination) return;
    length = glm::distance(GetGameObject()->GetTransform().Position(), *destination);
    if (Brasswick::Engine::Transform* part = beam.Get()) {
        glm::vec3 scale = part->LocalScale();
        scale.z = length;
        part->SetLocalScale(scale);
    }
}

void VFXAshbaradPillarLightningContainer::Play()
{
    playing = true;
    for (const auto& part : vfxs) {
        if (VFX* effect = part.Get()) {
            effect->GetGameObject()->SetActive(true);
            effect->Play();
        }
    }
    TriggerOnDestinationReached();
    TriggerOnCompleted();
}

void VFXAshbaradPillarLightningContainer::Stop()
{
    playing = false;
    for (const auto& part : vfxs) {
        if (VFX* effect = part.Get()) effect->Stop(-1.0f);
    }
}

} // namespace Cindral::Dungeon::Effects
