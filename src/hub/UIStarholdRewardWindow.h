#pragma once

#include "framework/Delegates/Event.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Label;
class Routine;
}
namespace Cindral::Dungeon::UI {
class UIObjective;
class UIPrefabContainer;
class UIStarholdProgressiveTextMeshPro;
class UIWindowManager;
}

namespace Cindral::Hub {

class Deployment;
class MissionReward;
class UIStarholdCostHandler;
class UIStarholdEndMissionActivityGauge;
class UIStarholdEndMissionAwakeningGauge;
class UIStarholdEndMissionStatsDispatcher;

// The report of a finished run, opened by the hub's window host on the campaign's current run.
// Opening shows the run panel after panel (commanders, troops, enemies killed, the main
// objective and how the run ended, the rewards, the awakening, the statistics), each panel and
// item after its pause; confirming pays it: on a win the promised unlocks and the objective's
// rewards, then, whatever the end, the currency collected, the troops' refunds, the enemies'
// scores and the commanders' wounds, each through the currency setter (never below 0). Paid
// once per opening, whatever closes it and however often. With permanent death the commanders
// who died leave the team when the player confirms. The run stays the campaign's current one
// until the window has closed.
// With the mouse a confirm closes it; with a gamepad or touch the first confirm drops every
// pause and mutes the one-shot sounds until the report ends, the second closes it.
// The panels are built under the window when it is first set up; the reward lines come from
// the "prefabReward" template, the currency counter from "prefabCounter", the commander, troop
// and enemy items from "prefabForgewright", "prefabTroop" and "prefabVexil", the two awakening
// gauges from "prefabAwakeningGauge" and "prefabActivityGauge" and the statistics from
// "prefabStatistics". An item that cannot be filled is warned about and left hidden.
// Scene fields: "wait" and "waitShort" (the pauses, in seconds), "validate" (child path of the
// confirm button), and the templates above.
class UIStarholdRewardWindow : public Dungeon::UI::UIWindow {
public:
    static constexpr const char* kSoundPanel = "event:/UI/M_UI_panneau_MISSION_REWARD";
    static constexpr const char* kSoundObjective = "event:/UI/UI_MissionRewards/M_UI_MissionR_Objective_Quest";
    static constexpr const char* kSoundSuccess = "event:/UI/UI_MissionRewards/M_UI_MissionR_Missions_Status_Success";
    static constexpr const char* kSoundFail = "event:/UI/UI_MissionRewards/M_UI_MissionR_Missions_Status_Fail";
    static constexpr const char* kSoundReward = "event:/UI/UI_MissionRewards/M_UI_MissionR_Apparition_Rewards";
    static constexpr const char* kSoundCurrency = "event:/UI/UI_MissionRewards/M_UI_MissionR_Noctrine_Increment";
    static constexpr const char* kSoundAwakening = "event:/UI/UI_MissionRewards/M_UI_MissionR_Awakening_Phrase";
    static constexpr const char* kTermSuccess = "HUB/Mission_End_Status_Success";
    static constexpr const char* kTermFailure = "HUB/Mission_End_Status_Failure";
    static constexpr float kItemsEnd = 1.0f;
    static constexpr float kObjectiveWait = 1.0f;
    static constexpr float kStatusWait = 1.5f;
    static constexpr float kCounterWait = 1.0f;
    static constexpr float kCloserSpeed = 200.0f;

    // Raised when the player confirms, before the window closes.
    Brasswick::Delegates::Event<> OnClosed;
    float wait = 0.5f;
    float waitShort = 0.25f;
    // The player skipped the report: no more pauses.
    bool skip = false;

    void Setup(Dungeon::UI::UIWindowManager* manager);
    void SetDeployment(std::shared_ptr<Deployment> deployment);

    // The confirm action.
    void Validate();
    static void DisableSFX();
    static void EnableSFX();
    // Removes from the team every commander who died in the run.
    void ManageIronman();

    Dungeon::UI::UIWindowManager* Manager() const { return manager; }
    const std::shared_ptr<Deployment>& GetDeployment() const { return deployment; }
    // Whether this opening's payment is done.
    bool Paid() const { return paid; }
    // Whether the report has shown everything it shows.
    bool Filled() const { return filled; }

    // The panels, once built.
    Brasswick::Engine::GameObject* Group(const std::string& name) const;
    Dungeon::UI::UIPrefabContainer* ForgewrightContainer() const { return forgewrightContainer; }
    Dungeon::UI::UIPrefabContainer* TroopContainer() const { return troopContainer; }
    Dungeon::UI::UIPrefabContainer* VexilContainer() const { return vexilContainer; }
    Brasswick::Engine::GameObject* RewardContainer() const { return rewardContainer; }
    Dungeon::UI::UIObjective* Objective() const { return objective; }
    Dungeon::UI::UIStarholdProgressiveTextMeshPro* LabelMissionStatus() const { return labelMissionStatus; }
    UIStarholdCostHandler* CostHandlerMission() const { return costHandlerMission; }
    UIStarholdEndMissionAwakeningGauge* AwakeGauge() const { return awakeGauge; }
    UIStarholdEndMissionActivityGauge* ActivityGauge() const { return activityGauge; }
    UIStarholdEndMissionStatsDispatcher* StatsDispatcher() const { return statsDispatcher; }

    void Initialize() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void BeforeOpen() override;
    void AfterOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    void AfterClose() override;

private:
    void Build();
    Brasswick::Engine::Routine Wait(float seconds);
    Brasswick::Engine::Routine Fill();
    void Prepare();
    Brasswick::Engine::Routine SetupForgewrights();
    Brasswick::Engine::Routine SetupTroops();
    Brasswick::Engine::Routine SetupVexils();
    Brasswick::Engine::Routine SetupObjectives();
    Brasswick::Engine::Routine SetupRewards();
    Brasswick::Engine::Routine SetupRewardsSuccess();
    Brasswick::Engine::Routine SetupRewardsFailed();
    Brasswick::Engine::Routine SetupAwakening();
    Brasswick::Engine::Routine SetupStatistics();
    void Pay();
    bool AwakeningOn() const;

    Dungeon::UI::UIWindowManager* manager = nullptr;
    std::shared_ptr<Deployment> deployment;
    bool paid = false;
    bool filled = false;
    // The filling under way, stopped when the window closes.
    Brasswick::Engine::RoutineHandle filling;
    std::string validatePath;
    std::string prefabReward = "UI/Reward";
    std::string prefabCounter = "UI/Hub/CostCounter";
    std::string prefabForgewright = "UI/Hub/ReportForgewright";
    std::string prefabTroop = "UI/Hub/ReportTroop";
    std::string prefabVexil = "UI/Hub/ReportVexil";
    std::string prefabAwakeningGauge = "UI/Hub/ReportAwakeningGauge";
    std::string prefabActivityGauge = "UI/Hub/ReportActivityGauge";
    std::string prefabStatistics = "UI/Hub/ReportStatistics";
    // The rewards the lines of this opening show (the lines keep no hold on them).
    std::vector<std::shared_ptr<MissionReward>> rewardLines;

    Brasswick::Engine::GameObject* windowArmy = nullptr;
    Brasswick::Engine::GameObject* windowReward = nullptr;
    Dungeon::UI::UIPrefabContainer* forgewrightContainer = nullptr;
    Dungeon::UI::UIPrefabContainer* troopContainer = nullptr;
    Dungeon::UI::UIPrefabContainer* vexilContainer = nullptr;
    Brasswick::Engine::GameObject* rewardContainer = nullptr;
    Dungeon::UI::UIObjective* objective = nullptr;
    Dungeon::UI::UIStarholdProgressiveTextMeshPro* labelMissionStatus = nullptr;
    UIStarholdCostHandler* costHandlerMission = nullptr;
    Brasswick::Engine::GameObject* awakeningContainer = nullptr;
    UIStarholdEndMissionActivityGauge* activityGauge = nullptr;
    UIStarholdEndMissionAwakeningGauge* awakeGauge = nullptr;
    Dungeon::UI::UIStarholdProgressiveTextMeshPro* labelAwakeningCloser = nullptr;
    UIStarholdEndMissionStatsDispatcher* statsDispatcher = nullptr;
};

} // namespace Cindral::Hub
