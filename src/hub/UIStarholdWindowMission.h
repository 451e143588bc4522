#pragma once

#include "hub/UIStarholdScreen.h"
// Callers handle the window as the panel it is.
#include "hub/UIStarholdWindowDeployment.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {

class MissionData;
class UIStarholdCampaign;
class UIStarholdMissionDetail;
class UIStarholdMissionGiverButton;

// The hub's mission screen, paired with the ship's mission sector (`StarholdSectorMission`):
// the mission givers, the mission detail, the deployment window and the campaign view.
// Fields (child paths below the screen): "missionWindow" (UIStarholdMissionDetail),
// "deploymentWindow" (UIStarholdWindowDeployment), "campaignWindow" (UIStarholdCampaign),
// "dorsalinLighterContainer". The giver buttons are those found under the screen.
class UIStarholdWindowMission : public UIStarholdScreen {
public:
    std::string missionWindow;
    std::string deploymentWindow;
    std::string campaignWindow;
    std::string dorsalinLighterContainer;

    // The mission chosen in the detail, the one the deployment would launch.
    std::shared_ptr<MissionData> missionToDeploy;

    IStarholdSector* GetSector() override;

    // For every giver button with a giver: rebinds its press, and enables it with its
    // new-mission badge when the giver offers pending missions, else disables it and closes
    // the badge.
    void SetupMissionButtons();
    // Closes the mission detail and the deployment window, fills the campaign view and opens it.
    void OpenCampaign();
    // Stops the speech bubble and hides it, only while the screen is active. The screen has no
    // speech bubble yet: nothing to stop.
    void StopMessage();

    UIStarholdMissionDetail* MissionWindow() const;
    UIStarholdWindowDeployment* DeploymentWindow() const;
    UIStarholdCampaign* CampaignWindow() const;
    Brasswick::Engine::GameObject* DorsalinLighterContainer() const;
    std::vector<UIStarholdMissionGiverButton*> GiverButtons() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void OnGiverPressed(UIStarholdMissionGiverButton* pressed);
};

} // namespace Cindral::Hub
