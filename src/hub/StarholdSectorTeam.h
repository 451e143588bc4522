#pragma once

#include "hub/StarholdSector.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CallbackList.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Scene {
class StarholdTroopSlot;
}

namespace Cindral::Hub {

class ForgewrightData;
class StarholdTeamSlot;

// The ship's team sector, paired with the team screen (`UIStarholdWindowTeam`): the squad's
// commanders stand on their slots, the unlocked troop kinds on theirs, and a click on a
// commander opens its customization.
// Scene fields: "fmodAmbianceEvent"; "teamSlots", "troopSlots", "troopSlotsDlcSchismar" (lists of
// child paths; the expansion's troop slots also stand in "troopSlots"); "OnDoneLoadingUnits",
// "OnLeaveMenu" (authored calls).
class StarholdSectorTeam : public StarholdSector {
public:
    static constexpr const char* kSelectionSound = "event:/UI/M_UI_Hub_selection_Personnage_pour_Customisation";
    static constexpr const char* kHubTrigger = "HUB";
    static constexpr float kModelHeight = 0.324f;
    static constexpr float kModelYaw = 90.0f;

    std::vector<Brasswick::Engine::ObjectRef<StarholdTeamSlot>> teamSlots;
    std::vector<Brasswick::Engine::ObjectRef<Scene::StarholdTroopSlot>> troopSlots;
    std::vector<Brasswick::Engine::ObjectRef<Scene::StarholdTroopSlot>> troopSlotsDlcSchismar;
    Brasswick::Engine::CallbackList<> OnDoneLoadingUnits;
    Brasswick::Engine::CallbackList<> OnLeaveMenu;

    StarholdSectorTeam();
    ~StarholdSectorTeam() override;

    IStarholdWindow* GetWindow() override;
    // The ambience, the expansion's troop slots gone when the campaign does not play it, the
    // commanders placed one after another, then the troop slots refreshed.
    Brasswick::Engine::Routine Init() override;
    // Places the commander's model on the slot: nothing without either, or without a model.
    static Brasswick::Engine::Routine Spawn(std::shared_ptr<ForgewrightData> forgewright, StarholdTeamSlot* slot);
    void Select() override;
    void Leave() override;
    // A commander on the ship was clicked: its customization opens.
    void OnBtnSlotClick(int index);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void RefreshTroopSlot(Scene::StarholdTroopSlot& slot);

private:
    void RefreshTroopSlots();
    void Subscribe();
    void Unsubscribe();

    std::vector<std::string> teamSlotPaths;
    std::vector<std::string> troopSlotPaths;
    std::vector<std::string> troopSlotDlcPaths;
    bool subscribed = false;
};

} // namespace Cindral::Hub
