/*
 * Drives the hub's team screen: selecting it sets the cohort context, binds the stands' name
 * labels to the squad and listens to the enter and exit events of the slot buttons. Those events
 * bring an entity record and a side, which choose the panel to open and fill. Panels and infos are
 * looked up by child path at each use, while the stands come from the team sector and are held as
 * references in `teamInfos`.
 */
#include "hub/UIStarholdWindowTeam.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/EntityData.h"
#include "hub/HUDStarholdTeamSlotButton.h"
#include "hub/HUDStarholdTeamTroopSlotButton.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorTeam.h"
#include "hub/StarholdTeamSlot.h"
#include "hub/UIStarholdTeamInfos.h"
#include "hub/UIStarholdTroopInfo.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/UIPanel.h"
#include "ui/contexts/GameContextStarholdCohort.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::UI::UIPanel;

namespace {

// The order is fixed: `paths` is loaded in step with this table, and TroopInfo and TroopInfoPanel
// index it by number, 0 and 1 for the infos, 2 and 3 for the panels.
const ChildPath::Field kFields[] = {
    ChildPath::Holding<UIStarholdTroopInfo>("troopInfo", "UIStarholdTroopInfo"),
    ChildPath::Holding<UIStarholdTroopInfo>("troopInfoRight", "UIStarholdTroopInfo"),
    ChildPath::Holding<UIPanel>("troopInfoPanel", "UIPanel"),
    ChildPath::Holding<UIPanel>("troopInfoPanelRight", "UIPanel"),
};

} // namespace

IStarholdSector* UIStarholdWindowTeam::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorTeam>();
}

void UIStarholdWindowTeam::Select()
{
    if (GameContextSystem::Instance()) {
        GameContextSystem::SetContext(Contexts::GameContextStarholdCohort::Instance(), GameContextSystem::INDEX::MAIN);
    }
    RefreshTeamInfos();
    // Installed afresh: a second selection must not leave the window listening twice.
    WireTroopHandlers(false);
    WireForgewrightHandlers(false);
    WireTroopHandlers(true);
    WireForgewrightHandlers(true);
}

void UIStarholdWindowTeam::Leave()
{
    if (GameContextSystem::Instance()) GameContextSystem::ResetContexts(true);
    WireTroopHandlers(false);
}

// Panel and info are looked up separately, so one can be absent and the other still reacts. The
// record is moved into Populate and must not be read after it.
void UIStarholdWindowTeam::OnRollOverTroop(std::shared_ptr<EntityData> troop, bool rightPanel)
{
    if (UIPanel* panel = TroopInfoPanel(rightPanel)) panel->Open();
    if (UIStarholdTroopInfo* info = TroopInfo(rightPanel)) info->Populate(std::move(troop));
}

// The side is ignored and both panels close, so none stays open when left and right models are
// used in turn.
void UIStarholdWindowTeam::OnRollOverExitTroop(bool)
{
    for (bool right : {false, true}) {
        if (UIPanel* panel = TroopInfoPanel(right)) panel->Close();
    }
}

void UIStarholdWindowTeam::OnRollOverForgewright(std::shared_ptr<EntityData>) {}

void UIStarholdWindowTeam::OnRollOverExitForgewright() {}

// Stops at the shorter list: with 4 slots and 2 commanders, Init gets 0 and 1 and the other stands
// are left as they were. Without a save the count is 0 and no stand is bound.
void UIStarholdWindowTeam::RefreshTeamInfos()
{
    CollectTeamInfos();
    const Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    const int count = team ? static_cast<int>(team->forgewrightsData.size()) : 0;
    int index = 0;
    for (const auto& stand : teamInfos) {
        if (index >= count) break;
        if (UIStarholdTeamInfos* infos = stand.Get()) infos->Init(index);
        // Advances for an empty stand too, so a gap at slot 1 still leaves commander 2 on slot 2.
        ++index;
    }
}

// With no sector the function returns before the clear, so the earlier list is kept.
void UIStarholdWindowTeam::CollectTeamInfos()
{
    auto* sector = StarholdManager::GetSector<StarholdSectorTeam>();
    if (!sector) return;
    teamInfos.clear();
    for (const auto& slot : sector->teamSlots) {
        StarholdTeamSlot* stand = slot.Get();
        // A slot without a stand adds a null entry, which keeps positions in the list equal to
        // slot numbers.
        teamInfos.emplace_back(stand ? stand->GetGameObject()->GetComponentInChildren<UIStarholdTeamInfos>(true) : nullptr);
    }
}

UIStarholdTroopInfo* UIStarholdWindowTeam::TroopInfo(bool rightPanel) const
{
    return ChildPath::Find<UIStarholdTroopInfo>(*GetGameObject(), paths[rightPanel ? 1 : 0]);
}

UIPanel* UIStarholdWindowTeam::TroopInfoPanel(bool rightPanel) const
{
    return ChildPath::Find<UIPanel>(*GetGameObject(), paths[rightPanel ? 3 : 2]);
}

// The events are static members shared by the buttons, so removal has to name the same object and
// method as the installation did.
void UIStarholdWindowTeam::WireTroopHandlers(bool add)
{
    HUDStarholdTeamTroopSlotButton::OnEnter.Wire(add, {this, &UIStarholdWindowTeam::OnRollOverTroop});
    HUDStarholdTeamTroopSlotButton::OnExit.Wire(add, {this, &UIStarholdWindowTeam::OnRollOverExitTroop});
}

void UIStarholdWindowTeam::WireForgewrightHandlers(bool add)
{
    HUDStarholdTeamSlotButton::OnEnter.Wire(add, {this, &UIStarholdWindowTeam::OnRollOverForgewright});
    HUDStarholdTeamSlotButton::OnExit.Wire(add, {this, &UIStarholdWindowTeam::OnRollOverExitForgewright});
}

// Static events outlive the window; a handler left installed here would be called on a destroyed
// object.
void UIStarholdWindowTeam::OnDestroy()
{
    WireTroopHandlers(false);
    WireForgewrightHandlers(false);
}

void UIStarholdWindowTeam::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    prefabHudName = fields.GetString("prefabHudName", prefabHudName);
    prefabHudLife = fields.GetString("prefabHudLife", prefabHudLife);
    ChildPath::Load(fields, kFields, paths);
}

void UIStarholdWindowTeam::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
