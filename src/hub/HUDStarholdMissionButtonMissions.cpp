/*
 * Drives the table's glow and the missions click. Enter and exit tween one float of the table
 * material towards a fixed value, and a release raises the static event; each of these handlers
 * asks UIStarhold for the lock first. The material is looked up through the scene path on each
 * use, so the component stores no pointer to it.
 */
#include "hub/HUDStarholdMissionButtonMissions.h"

#include "hub/UIStarhold.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Hub {

using Brasswick::Engine::Tweens;

std::shared_ptr<Brasswick::Engine::Material> HUDStarholdMissionButtonMissions::TableMaterial() const
{
    auto* renderer =
        tableMr.empty() ? nullptr : Brasswick::Engine::ChildPath::Find<Brasswick::Engine::MeshRenderer>(*GetGameObject(), tableMr);
    return renderer ? renderer->GetMaterial() : nullptr;
}

void HUDStarholdMissionButtonMissions::TweenTable(float end) const
{
    const std::shared_ptr<Brasswick::Engine::Material> material = TableMaterial();
    if (!material) return;
    // Enter and exit animate the same float, so the earlier tween is stopped or the two would
    // write against each other. The new one reads its start from the material: leaving when the
    // value is 0.3 fades from 0.3 to 0.1.
    Tweens::KillByTarget(material.get());
    Tweens::To<float>([material] { return material->GetFloat(kTransition); },
                      [material](const float& value) { material->SetFloat(kTransition, value); }, end, kHoverSeconds)
        ->SetTarget(static_cast<const void*>(material.get()));
}

void HUDStarholdMissionButtonMissions::OnMouseEnter()
{
    if (!UIStarhold::IsLocked()) TweenTable(kHoverValue);
}

void HUDStarholdMissionButtonMissions::OnMouseExit()
{
    if (!UIStarhold::IsLocked()) TweenTable(kRestValue);
}

void HUDStarholdMissionButtonMissions::OnMouseUpAsButton()
{
    if (UIStarhold::IsLocked() || OnBtnMissionsClick.Count() == 0) return;
    OnBtnMissionsClick.Invoke();
}

void HUDStarholdMissionButtonMissions::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    tableMr = fields.GetString("tableMr", tableMr);
}

void HUDStarholdMissionButtonMissions::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::MeshRenderer>(fields, *GetGameObject(), "tableMr", tableMr,
                                                                         "mesh renderer");
}

} // namespace Cindral::Hub
