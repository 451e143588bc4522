#pragma once

#include "hub/UIStarholdScreen.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
class UIPanel;
}

namespace Cindral::Hub {

class EntityData;
class UIStarholdTeamInfos;
class UIStarholdTroopInfo;

// The hub's team screen, paired with the ship's team sector (`StarholdSectorTeam`). While it is
// the current screen the team context is in the main slot, the squad's names stand over their
// stands and pressing a troop model opens its information panel (left or right, as the model
// says).
// Scene fields: "prefabHudName" (template of the stands' name label), "prefabHudLife" (template
// of a stand's life bar, kept for the stands), "troopInfo", "troopInfoRight" (child paths of the
// two UIStarholdTroopInfo), "troopInfoPanel", "troopInfoPanelRight" (child paths of their
// UIPanel).
// The stands live in the ship's scene: `teamInfos` is taken from the team sector's commander
// slots, in their order, each time the names are refreshed.
class UIStarholdWindowTeam : public UIStarholdScreen {
public:
    std::string prefabHudName;
    std::string prefabHudLife;
    std::vector<Brasswick::Engine::ObjectRef<UIStarholdTeamInfos>> teamInfos;

    IStarholdSector* GetSector() override;
    // The team context in the main slot, the names refreshed and the slot handlers installed.
    void Select() override;
    // Every context layer reset and the troop handlers removed; the commander handlers stay.
    void Leave() override;

    // A troop model pressed: its record shown on the right panel or the left one.
    void OnRollOverTroop(std::shared_ptr<EntityData> troop, bool rightPanel);
    // The press ended: both panels close.
    void OnRollOverExitTroop(bool rightPanel);
    void OnRollOverForgewright(std::shared_ptr<EntityData> forgewright);
    void OnRollOverExitForgewright();

    // Binds stand i to the squad's commander i, for as many stands as there are commanders.
    void RefreshTeamInfos();

    UIStarholdTroopInfo* TroopInfo(bool rightPanel) const;
    Dungeon::UI::UIPanel* TroopInfoPanel(bool rightPanel) const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnDestroy() override;

private:
    void CollectTeamInfos();
    void WireTroopHandlers(bool add);
    void WireForgewrightHandlers(bool add);

    // troopInfo, troopInfoRight, troopInfoPanel, troopInfoPanelRight.
    std::string paths[4];
};

} // namespace Cindral::Hub
