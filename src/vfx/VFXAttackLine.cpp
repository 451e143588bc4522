/*
 * Shows an aim line that Play fades in and Hide fades out, with its length measured again whenever
 * SetTarget or Play runs. The fade value lives in the line's materials, so a fade-out starts from
 * wherever the fade-in had got to. With autoDestroy, End becomes a call to Hide, and Hide
 * schedules the base end once. Deferred callbacks hold an ObjectRef instead of a raw pointer,
 * because the effect can be gone before they run.
 */
#include "vfx/VFXAttackLine.h"

#include "framework/Utils/TimeManager.h"
#include "platform/render/Material.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/ValueTween.h"
#include "vfx/VFXMaterialFade.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Material;

void VFXAttackLine::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXLine::LoadFields(fields);
    linePath = fields.GetString("line", linePath);
}

void VFXAttackLine::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXLine::CheckFieldPaths(fields);
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "line", linePath);
}

void VFXAttackLine::Awake()
{
    // The line is found first, so any override that the base Awake calls can already use it.
    line = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), linePath);
    VFXLine::Awake();
}

void VFXAttackLine::ResetData()
{
    VFXLine::ResetData();
    if (GameObject* object = line.Get()) object->SetActive(false);
}

void VFXAttackLine::OnDestroy()
{
    KillFades();
    VFXLine::OnDestroy();
}

std::vector<std::shared_ptr<Material>> VFXAttackLine::Materials() const { return VFXMaterialFade::Of(line.Get()); }

void VFXAttackLine::KillFades() const { VFXMaterialFade::Kill(Materials()); }

float VFXAttackLine::GetFade() const
{
    const auto materials = Materials();
    return materials.empty() ? 0.0f : VFXMaterialFade::Get(*materials.front());
}

VFXAttackLine& VFXAttackLine::SetDuration(float seconds)
{
    duration = seconds;
    // This also changes what End does: it fades the line out instead of ending at once. With
    // SetDuration(2) the fade-out begins 2 s after Play, and the destruction comes 2 s after that.
    autoDestroy = true;
    return *this;
}

void VFXAttackLine::SetTarget(glm::vec3 point)
{
    VFXLine::SetTarget(point);
    Stretch();
}

void VFXAttackLine::Show() { Play(); }

void VFXAttackLine::Play()
{
    VFXLine::Play();
    // Set before the line is looked up, so IsShown is true even for an effect that has no line.
    shown = true;
    GameObject* object = line.Get();
    if (!object) return;
    object->SetActive(true);
    // The effect may have moved since SetTarget, so the length is measured again here.
    Stretch();
    const auto materials = Materials();
    // A fade-out left running by Hide would work against the new fade-in, and its completion would
    // switch the line off.
    VFXMaterialFade::Kill(materials);
    for (const auto& material : materials) {
        VFXMaterialFade::Set(*material, 0.0f);
        VFXMaterialFade::To(material, 1.0f);
    }
}

void VFXAttackLine::Hide()
{
    const auto materials = Materials();
    KillFades();
    std::shared_ptr<Brasswick::Engine::ValueTween<float>> last;
    // The fades start together toward the same value, so only the last one carries the callback.
    // With no materials there is nothing to wait for and the line is switched off at once.
    for (const auto& material : materials) last = VFXMaterialFade::To(material, 0.0f);
    const Brasswick::Engine::ObjectRef<VFXAttackLine> self(this);
    const auto hidden = [self] {
        VFXAttackLine* effect = self.Get();
        if (!effect) return;
        effect->shown = false;
        if (GameObject* faded = effect->line.Get()) faded->SetActive(false);
    };
    if (last) {
        last->OnComplete(hidden);
    } else {
        hidden();
    }
    StopParticules();
    if (!autoDestroy || finalEndScheduled) return;
    // Never cleared, so a second Hide keeps the first schedule instead of adding another end.
    finalEndScheduled = true;
    // The base end itself, not this class's (which would hide again).
    Brasswick::Utils::TimeManager::Delay(duration, [self, state = GetState()] {
        // If the effect has gone by then, the end is still passed on through the captured state.
        if (VFXAttackLine* effect = self.Get()) {
            effect->VFX::End();
        } else {
            EndOn(state);
        }
    });
}

void VFXAttackLine::End()
{
    if (!autoDestroy) {
        VFXLine::End();
        return;
    }
    Hide();
}

// Scales only the local Z axis and leaves the rotation alone. A target 8.7 away gives (8.7 - 0.3 -
// 0.4) / 4 = 2, twice the authored length; one 0.5 away gives -0.05, which is clamped to 0.
void VFXAttackLine::Stretch()
{
    GameObject* object = line.Get();
    if (!object) return;
    const Brasswick::Engine::Transform& root = GetGameObject()->GetTransform();
    const float distance = glm::length(GetTarget() - root.Position());
    // A target closer than both margins draws no line rather than one flipped behind the unit.
    const float along = (distance - kStartMargin - kEndMargin) / kLength;
    // Tested before the clamp, because std::max would turn a NaN into 0 and let infinity through.
    // The last valid scale stays instead.
    if (!std::isfinite(along)) return;
    object->GetTransform().SetLocalScale(glm::vec3(1.0f, 1.0f, std::max(0.0f, along)));
}

} // namespace Cindral::Dungeon::Effects
