#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Label;
class Routine;
}
namespace Cindral::Dungeon::UI {
class UIStateButton;
}

namespace Cindral::Hub {

class Canticle;
class Deployment;
class EntityData;
class ForgewrightData;
class MissionData;
class UIStarholdCostHandler;
class UIStarholdDeployCanticle;
class UIStarholdDeployCanticleSelectionWindow;
class UIStarholdDeployForgewright;
class UIStarholdDeployMissionPreview;
class UIStarholdDeployTroopSlot;
class UIStarholdErrorMessage;
class UIStarholdEntityInfo;
class UIStarholdTroopInfo;
class UIStarholdWindowDeployUnit;

// The deployment window of the mission screen: the player buys the mission's squad. It owns the
// rules: the capacity (every unit's deployment cost within the mission's deployment points),
// the currency (troops cost hub currency, commanders none) and what forbids a launch.
// Fields, child paths below the window: "forgewrightContainer", "troopContainer",
// "canticleContainer", "unitsContainer" (objects; the line-up places are the
// UIStarholdWindowDeployUnit components below the last, in order), "missionPreview"
// (UIStarholdDeployMissionPreview), "errorMessage" (a Label with its UIStarholdErrorMessage),
// "missingForgewrightMessage"
// (object), "totalCost" (UIStarholdCostHandler), "launchButton" (a state button); templates
// "prefabForgewright", "prefabTroopSlot", "prefabCanticle"; "entityInfoPanel" (UIPanel),
// "entityInfo" (UIStarholdEntityInfo) and "troopInfo" (UIStarholdTroopInfo), the last two
// paths below the panel; "canticleSelectionWindow" (UIStarholdDeployCanticleSelectionWindow);
// "debug" (the developer's report
// test in place of the mission: made-up results and straight back to the hub; honoured only in
// a developer run, and otherwise ignored with a warning).
class UIStarholdWindowDeployment : public Dungeon::UI::UIPanel {
public:
    static constexpr int kForgewrightPortraits = 6;
    static constexpr float kErrorSeconds = 2.0f;
    static constexpr const char* kTermCostTooHigh = "UI/DeployTroopsCostTooHigh";
    static constexpr const char* kTermNaked = "UI/DeployNakedConfirm";
    static constexpr const char* kTermNoForgewright = "UI/DeployAtLeastForgewright";
    static constexpr float kMusicFadeOut = 3.0f;

    std::string forgewrightContainer;
    std::string troopContainer;
    std::string canticleContainer;
    std::string unitsContainer;
    std::string missionPreview;
    std::string errorMessage;
    std::string missingForgewrightMessage;
    std::string totalCost;
    std::string launchButton;
    std::string prefabForgewright;
    std::string prefabTroopSlot;
    std::string prefabCanticle;
    std::string entityInfoPanel;
    std::string entityInfo;
    std::string troopInfo;
    std::string canticleSelectionWindow;
    bool debug = false;

    std::shared_ptr<MissionData> missionData;
    // The commanders of the squad, in the order added.
    std::vector<std::shared_ptr<ForgewrightData>> forgewrightsSelected;
    // The canticle slot that last asked for a canticle (through the picker).
    Brasswick::Engine::ObjectRef<UIStarholdDeployCanticle> canticleAsking;
    // Set once the squad is sent; a second press, during the mission's introduction, does
    // nothing. Cleared by Populate.
    bool isDeploying = false;

    // Rebuilds the window for the mission: no commander, no troop, the canticles pre-selected.
    void Populate(std::shared_ptr<MissionData> data);

    bool HasForgewright(const std::shared_ptr<ForgewrightData>& forgewright) const;
    void AddForgewright(UIStarholdDeployForgewright* portrait, const std::shared_ptr<ForgewrightData>& forgewright);
    void RemoveForgewright(const std::shared_ptr<ForgewrightData>& forgewright);
    // Whether the currency owned pays the squad plus one more unit of the slot's kind; when not,
    // the cost message.
    bool CanAddTroop(const UIStarholdDeployTroopSlot& slot);
    // The error line with the term's text for 2 s, and the hub glitch.
    void DeployForbidden(const std::string& term);
    void RemoveTroop(const std::shared_ptr<EntityData>& troop);
    // The unit's information: both views hidden, then, for a record, the info panel opened at
    // once with the commander's or the troop's view.
    void OnEntityHover(const std::shared_ptr<EntityData>& record);
    // Both views hidden; the panel stays open.
    void OnEntityOut();
    void RefreshCost();
    // No commander, or a commander with fewer than 2 skills: the message, and true.
    bool IsDeploymentForbidden();
    // The deploy button's action: a squad allowed by IsDeploymentForbidden and paid by the
    // currency owned is sent (one whose cost is not covered is refused silently).
    void Deploy();
    // Once per opening: closes the mission screen, hides the hub's bar and currency, fades the
    // music out, saves the canticle choice, then plays the mission's introduction (with a story
    // manager and an introduction) and launches at its end, or launches at once.
    void ExecuteDeploy();
    // Charges the squad, makes its run the campaign's current deployment, reports the level
    // start and hands over to the mission sector's launch.
    void LaunchDeploy();
    // The level-start analytics event of the run; nothing without a run or a mission.
    void ReportLevelStart(const Deployment* deployment) const;
    // The developer's report test: random currency, end state, life for every unit, statistics,
    // enemy kills and awakening, in place of what a mission would bring back.
    static void FakeResults(Deployment& deployment);
    // The canticles of the slots in slot order, empty slots skipped.
    std::vector<std::shared_ptr<Canticle>> GetSelectedCanticle() const;
    // The campaign's canticle preselection becomes GetSelectedCanticle.
    void SaveCanticleSelection() const;

    int GetDeploymentCapacityUsed() const;
    int GetMissionCost() const;

    void Open(bool instant) override;
    void Close(bool instant) override;

    std::vector<UIStarholdDeployForgewright*> Portraits() const;
    std::vector<UIStarholdDeployTroopSlot*> TroopSlots() const;
    std::vector<UIStarholdDeployCanticle*> CanticleSlots() const;
    std::vector<UIStarholdWindowDeployUnit*> Units() const;
    UIStarholdDeployMissionPreview* MissionPreview() const;
    Brasswick::Engine::Label* ErrorMessage() const;
    UIStarholdErrorMessage* ErrorLine() const;
    Brasswick::Engine::GameObject* MissingForgewrightMessage() const;
    UIStarholdCostHandler* TotalCost() const;
    Dungeon::UI::UIStateButton* LaunchButton() const;
    Dungeon::UI::UIPanel* EntityInfoPanel() const;
    UIStarholdEntityInfo* EntityInfo() const;
    UIStarholdTroopInfo* TroopInfo() const;
    UIStarholdDeployCanticleSelectionWindow* CanticleSelectionWindow() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;

private:
    void PopulateForgewrights();
    void PopulateTroops();
    void PopulateCanticles();
    Brasswick::Engine::Routine SelectObject();
    // The squad's units: the commanders in the order chosen, then each slot's fresh records.
    std::vector<std::shared_ptr<EntityData>> SquadUnits() const;

    std::vector<Brasswick::Engine::ObjectRef<UIStarholdDeployForgewright>> portraits;
    std::vector<Brasswick::Engine::ObjectRef<UIStarholdDeployTroopSlot>> troopSlots;
    std::vector<Brasswick::Engine::ObjectRef<UIStarholdDeployCanticle>> canticleSlots;
    bool launchWired = false;
    // The capacity above the line-up's places is told once per window.
    bool warnedPlaces = false;
};

} // namespace Cindral::Hub
