#pragma once

#include "hub/UIStarholdScreen.h"
// Callers handle the window as the panel it is.
#include "hub/UIStarholdWindowDeployment.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Routine;
}
namespace Cindral::UI {
class Character;
}

namespace Cindral::Hub {

class MissionData;
class StarholdSectorMission;
class UIStarholdCampaign;
class UIStarholdMissionDetail;
class UIStarholdMissionGiverButton;

// The hub's mission screen, paired with the ship's mission sector (`StarholdSectorMission`):
// the mission givers, the mission detail, the deployment window, the campaign view and the
// greeting one giver speaks in a bubble beside its portrait.
// Fields (child paths below the screen): "missionWindow" (UIStarholdMissionDetail),
// "deploymentWindow" (UIStarholdWindowDeployment), "campaignWindow" (UIStarholdCampaign),
// "dorsalinLighterContainer", "tollemar" and "draveth" (giver buttons), "uiCharacterMessage"
// (the bubble), "uiCharacterText" (its label, with a UIStarholdProgressiveTextMeshPro),
// "btnBackMission", "btnBackDeployment". The giver buttons are those found under the screen,
// in scene order.
class UIStarholdWindowMission : public UIStarholdScreen {
public:
    static constexpr const char* kSoundGiverChosen = "event:/UI/M_UI_validation_Choix_Mission";
    static constexpr float kGreetingDelay = 1.0f;
    static constexpr float kBubbleX = 135.0f;
    static constexpr float kBubbleTween = 0.25f;
    static constexpr float kBubbleWait = 0.5f;
    static constexpr float kGreetingShown = 5.0f;

    std::string missionWindow;
    std::string deploymentWindow;
    std::string campaignWindow;
    std::string dorsalinLighterContainer;
    std::string tollemar;
    std::string draveth;
    std::string uiCharacterMessage;
    std::string uiCharacterText;
    std::string btnBackMission;
    std::string btnBackDeployment;

    // The giver buttons, in scene order (gathered under the screen at first need).
    std::vector<Brasswick::Engine::ObjectRef<UIStarholdMissionGiverButton>> missionGiverButtons;
    // The giver whose missions the detail shows.
    std::shared_ptr<Cindral::UI::Character> currentMissionGiver;
    // The mission chosen in the detail, the one the deployment would launch.
    std::shared_ptr<MissionData> selectedMission;
    // The givers that have already spoken.
    std::vector<Brasswick::Engine::ObjectRef<UIStarholdMissionGiverButton>> characterMessages;
    // The greeting started on this screen; kept after it ends.
    Brasswick::Engine::RoutineHandle greetingHandle;

    // Without the second campaign's option, removes that campaign's giver; then refreshes the
    // pending missions and hides everything.
    void Init() override;
    void Select() override;
    void Leave() override;
    IStarholdSector* GetSector() override;

    // Shows the first giver; for every giver button with a giver: rebinds its press, and
    // enables it with its new-mission badge when the giver offers pending missions, else
    // disables it and closes the badge.
    void SetupMissionButtons();
    // A giver's press: opens its missions in the detail, or closes them when it is the open one.
    void SelectMissionGiver(const std::shared_ptr<Cindral::UI::Character>& giver);
    void OpenDeploymentWindow();
    void CloseMissionDetails();
    void CloseDeploymentWindow(bool reopenDetail);
    // Closes the mission detail and the deployment window, fills the campaign view and opens it.
    void OpenCampaign();
    // Closes everything the screen opens.
    void Hide();
    // Cuts the greeting short, only while the screen is active.
    void StopMessage();

    UIStarholdMissionDetail* MissionWindow() const;
    UIStarholdWindowDeployment* DeploymentWindow() const;
    UIStarholdCampaign* CampaignWindow() const;
    Brasswick::Engine::GameObject* DorsalinLighterContainer() const;
    Brasswick::Engine::GameObject* CharacterMessage() const;
    Brasswick::Engine::GameObject* CharacterText() const;
    Brasswick::Engine::GameObject* BackMission() const;
    Brasswick::Engine::GameObject* BackDeployment() const;
    UIStarholdMissionGiverButton* Tollemar() const;
    UIStarholdMissionGiverButton* Draveth() const;
    // The live giver buttons of missionGiverButtons, in order.
    std::vector<UIStarholdMissionGiverButton*> GiverButtons() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void GatherGiverButtons();
    void ResetPortraits();
    void FocusCurrentGiver();
    UIStarholdMissionGiverButton* ButtonOf(const Cindral::UI::Character* giver) const;
    void HideBubble();
    Brasswick::Engine::Routine PlayNextCharacterMessage();
    Brasswick::Engine::Routine PlayCharacterMessage(Brasswick::Engine::ObjectRef<UIStarholdMissionGiverButton> button,
                                                    std::string text);

    bool giversGathered = false;
};

} // namespace Cindral::Hub
