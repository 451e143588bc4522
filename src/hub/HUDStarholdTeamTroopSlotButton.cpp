/*
 * Shows a troop kind's information while the pointer is held down on its model: the press lights
 * the highlight, plays the sound and raises OnEnter, the release turns the highlight off and
 * raises OnExit. Both go through CanPress first, and both pass useRightPanel so that listeners can
 * tell which panel is meant.
 */
#include "hub/HUDStarholdTeamTroopSlotButton.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/EntityData.h"
#include "hub/UIStarhold.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/StarholdTroopSlot.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

Scene::StarholdTroopSlot* HUDStarholdTeamTroopSlotButton::Slot()
{
    // Only a slot that was found is kept; while none is found, each call searches the parents
    // again.
    if (!slot) slot = GetGameObject()->GetComponentInParent<Scene::StarholdTroopSlot>(true);
    return slot.Get();
}

Brasswick::Engine::GameObject* HUDStarholdTeamTroopSlotButton::Rollover() const
{
    return ChildPath::FindObject(*GetGameObject(), rolloverMr);
}

bool HUDStarholdTeamTroopSlotButton::CanPress()
{
    if (UIStarhold::IsLocked()) return false;
    Scene::StarholdTroopSlot* troopSlot = Slot();
    return troopSlot && troopSlot->IsUnlocked();
}

void HUDStarholdTeamTroopSlotButton::Enter()
{
    if (!CanPress()) return;
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kRolloverSound);
    if (Brasswick::Engine::GameObject* rollover = Rollover()) rollover->SetActive(true);
    // Slot() cannot be null here, since CanPress has just tested it through the same cached
    // reference.
    OnEnter.Invoke(Slot()->GetData(), useRightPanel);
}

void HUDStarholdTeamTroopSlotButton::Exit()
{
    if (!CanPress()) return;
    if (Brasswick::Engine::GameObject* rollover = Rollover()) rollover->SetActive(false);
    OnExit.Invoke(useRightPanel);
}

void HUDStarholdTeamTroopSlotButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    rolloverMr = fields.GetString("rolloverMr", rolloverMr);
    useRightPanel = fields.GetBool("useRightPanel", useRightPanel);
}

void HUDStarholdTeamTroopSlotButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::MeshRenderer>(fields, *GetGameObject(), "rolloverMr", rolloverMr, "MeshRenderer");
}

} // namespace Cindral::Hub
