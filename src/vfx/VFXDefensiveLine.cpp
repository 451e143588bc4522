/*
 * Stretches a line object toward a target and fades its materials in on Play and out on End. Awake
 * resolves the object from the loaded path, and the other methods reach it through a handle, so a
 * missing line leaves them without materials or scaling. End has two paths: without autoDestroy it
 * defers to the base line, otherwise it fades and schedules the final end.
 */
#include "vfx/VFXDefensiveLine.h"

#include "framework/Utils/TimeManager.h"
#include "platform/render/Material.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/ValueTween.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXMaterialFade.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Effects {

void VFXDefensiveLine::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXLine::LoadFields(fields);
    linePath = fields.GetString("line", linePath);
}

void VFXDefensiveLine::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXLine::CheckFieldPaths(fields);
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "line", linePath);
}

void VFXDefensiveLine::Awake()
{
    line = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), linePath);
    VFXLine::Awake();
}

void VFXDefensiveLine::OnDestroy()
{
    VFXMaterialFade::Kill(VFXMaterialFade::Of(line.Get()));
    VFXLine::OnDestroy();
}

float VFXDefensiveLine::GetFade() const
{
    const auto materials = VFXMaterialFade::Of(line.Get());
    return materials.empty() ? 0.0f : VFXMaterialFade::Get(*materials.front());
}

VFXDefensiveLine& VFXDefensiveLine::SetDuration(float seconds)
{
    duration = seconds;
    // This flag is what sends End down its fading, delayed path.
    autoDestroy = true;
    return *this;
}

void VFXDefensiveLine::SetTarget(glm::vec3 point)
{
    VFXLine::SetTarget(point);
    Brasswick::Engine::GameObject* object = line.Get();
    if (!object) return;
    const float distance = glm::length(point - GetGameObject()->GetTransform().Position());
    // With margins adding up to 1 and a length of 4, a target 9 away gives a scale of 2.
    const float along =
        (distance - VFXAttackLine::kStartMargin - VFXAttackLine::kEndMargin) / VFXAttackLine::kLength;
    // A target that is not a finite point keeps the previous scale.
    if (!std::isfinite(along)) return;
    // A target closer than the two margins would give a negative scale and turn the line
    // backwards, so it shrinks to zero instead.
    object->GetTransform().SetLocalScale(glm::vec3(1.0f, 1.0f, std::max(0.0f, along)));
}

void VFXDefensiveLine::Play()
{
    VFXLine::Play();
    const auto materials = VFXMaterialFade::Of(line.Get());
    // Running fades are killed first, or they would go on writing over the reset to 0.
    VFXMaterialFade::Kill(materials);
    for (const auto& material : materials) {
        VFXMaterialFade::Set(*material, 0.0f);
        VFXMaterialFade::To(material, 1.0f);
    }
}

void VFXDefensiveLine::End()
{
    if (!autoDestroy) {
        VFXLine::End();
        return;
    }
    const auto materials = VFXMaterialFade::Of(line.Get());
    VFXMaterialFade::Kill(materials);
    for (const auto& material : materials) VFXMaterialFade::To(material, 0.0f);
    StopParticules();
    // A second End restarts the fade, but the final end is scheduled only once.
    if (finalEndScheduled) return;
    finalEndScheduled = true;
    // The base end itself (OnEnded, destruction), not this class's.
    Brasswick::Utils::TimeManager::Delay(duration, [self = Brasswick::Engine::ObjectRef<VFXDefensiveLine>(this), state = GetState()] {
        if (VFXDefensiveLine* effect = self.Get()) {
            effect->VFX::End();
        } else {
            // The effect was gone before the delay ran out, so the end goes through the state
            // captured when it was scheduled.
            EndOn(state);
        }
    });
}

} // namespace Cindral::Dungeon::Effects
