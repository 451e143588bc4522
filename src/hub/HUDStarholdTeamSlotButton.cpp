/*
 * Turns the pointer callbacks on a commander position into the highlight, the rollover sound and
 * the three shared events. Entering, leaving and clicking pass the same two conditions, hub
 * unlocked and slot filled, and a click must also pass the team screen's context test. Nothing is
 * cached: the slot and the highlight are looked up again at each callback. A click goes through
 * the exit path first, so listeners get OnExit before OnBtnSlotClick.
 */
#include "hub/HUDStarholdTeamSlotButton.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/StarholdTeamSlot.h"
#include "hub/UIStarhold.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/contexts/GameContextStarholdCohort.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::GameSystems::Contexts::GameContextSystem;

StarholdTeamSlot* HUDStarholdTeamSlotButton::Slot() const
{
    return GetGameObject()->GetComponentInParent<StarholdTeamSlot>(true);
}

Brasswick::Engine::GameObject* HUDStarholdTeamSlotButton::Rollover() const
{
    return ChildPath::FindObject(*GetGameObject(), rolloverMr);
}

bool HUDStarholdTeamSlotButton::CanPoint() const
{
    if (UIStarhold::IsLocked()) return false;
    const StarholdTeamSlot* slot = Slot();
    return slot && slot->HasForgewright();
}

void HUDStarholdTeamSlotButton::OnMouseEnter()
{
    if (!CanPoint()) return;
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kRolloverSound);
    if (Brasswick::Engine::GameObject* rollover = Rollover()) rollover->SetActive(true);
    // The team list, not the slot's own copy, is what the panels show: the slot may be stale
    // after the list changed.
    std::shared_ptr<EntityData> commander;
    // Slot() is used without a null test because CanPoint has just found a slot holding a
    // commander.
    const int index = Slot()->ForgewrightIndex();
    const Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    if (team && index >= 0 && index < static_cast<int>(team->forgewrightsData.size())) {
        commander = team->forgewrightsData[static_cast<std::size_t>(index)];
    }
    // Raised even when the index lies outside the list or no team exists, for example index 4 with
    // four entries: listeners then receive a null commander.
    OnEnter.Invoke(commander);
}

void HUDStarholdTeamSlotButton::OnMouseExit()
{
    if (!CanPoint()) return;
    if (Brasswick::Engine::GameObject* rollover = Rollover()) rollover->SetActive(false);
    OnExit.Invoke();
}

void HUDStarholdTeamSlotButton::OnMouseUpAsButton()
{
    // A tutorial popup or a window pushes its own layer over the team screen's: the click
    // belongs to it then.
    if (UIStarhold::IsLocked() || !GameContextSystem::HasContext(Contexts::GameContextStarholdCohort::Instance(), -1)) {
        return;
    }
    const StarholdTeamSlot* slot = Slot();
    if (!slot || !slot->HasForgewright()) return;
    // Read before the exit is raised, so the index reported is the one held at the moment of the
    // click, whatever the OnExit listeners change.
    const int index = slot->ForgewrightIndex();
    OnMouseExit();
    OnBtnSlotClick.Invoke(index);
}

void HUDStarholdTeamSlotButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    rolloverMr = fields.GetString("rolloverMr", rolloverMr);
}

void HUDStarholdTeamSlotButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::MeshRenderer>(fields, *GetGameObject(), "rolloverMr", rolloverMr, "MeshRenderer");
}

} // namespace Cindral::Hub
