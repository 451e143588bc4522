#include "hub/UIStarholdWindowMission.h"

#include "hub/MissionData.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorMission.h"
#include "hub/UIStarholdCampaign.h"
#include "hub/UIStarholdMissionDetail.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/Character.h"
#include "ui/UIPanel.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;

std::vector<std::shared_ptr<MissionData>> AvailableMissions(const Cindral::UI::Character* giver)
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarholdStory* story = state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
    return story ? story->GetAvailableMissionsForCharacter(giver) : std::vector<std::shared_ptr<MissionData>>{};
}

} // namespace

IStarholdSector* UIStarholdWindowMission::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorMission>();
}

UIStarholdMissionDetail* UIStarholdWindowMission::MissionWindow() const
{
    return ChildPath::Find<UIStarholdMissionDetail>(*GetGameObject(), missionWindow);
}

UIStarholdWindowDeployment* UIStarholdWindowMission::DeploymentWindow() const
{
    return ChildPath::Find<UIStarholdWindowDeployment>(*GetGameObject(), deploymentWindow);
}

UIStarholdCampaign* UIStarholdWindowMission::CampaignWindow() const
{
    return ChildPath::Find<UIStarholdCampaign>(*GetGameObject(), campaignWindow);
}

Brasswick::Engine::GameObject* UIStarholdWindowMission::DorsalinLighterContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), dorsalinLighterContainer);
}

std::vector<UIStarholdMissionGiverButton*> UIStarholdWindowMission::GiverButtons() const
{
    return GetGameObject()->GetComponentsInChildren<UIStarholdMissionGiverButton>(true);
}

void UIStarholdWindowMission::SetupMissionButtons()
{
    for (UIStarholdMissionGiverButton* button : GiverButtons()) {
        if (!button->missionGiver) continue;
        button->CleanOnPressed();
        button->OnPressed.Add([this, button] { OnGiverPressed(button); });
        if (!AvailableMissions(button->missionGiver.get()).empty()) {
            button->Enable();
            button->OpenNewMissionPopup();
        } else {
            button->Disable();
            button->CloseNewMissionPopup();
        }
    }
}

void UIStarholdWindowMission::OnGiverPressed(UIStarholdMissionGiverButton* pressed)
{
    UIStarholdMissionDetail* detail = MissionWindow();
    if (!detail) {
        Brasswick::Engine::Log::Warning("[UIStarholdWindowMission] '" + GetGameObject()->Name() +
                                        "' has no 'missionWindow': the giver's missions are not shown");
        return;
    }
    std::vector<std::shared_ptr<MissionData>> missions = AvailableMissions(pressed->missionGiver.get());
    if (missions.empty()) return;
    for (UIStarholdMissionGiverButton* button : GiverButtons()) {
        if (button == pressed) button->Focus();
        else button->Blur();
    }
    pressed->Select();
    const std::shared_ptr<MissionData> first = missions.front();
    missionToDeploy = first;
    detail->onMissionChange = [this](const std::shared_ptr<MissionData>& chosen) { missionToDeploy = chosen; };
    detail->Populate(first, pressed->missionGiver, std::move(missions), true);
    detail->Open(false);
}

void UIStarholdWindowMission::OpenCampaign()
{
    if (UIStarholdMissionDetail* detail = MissionWindow()) detail->Close(false);
    if (UIStarholdWindowDeployment* deployment = DeploymentWindow()) deployment->Close(false);
    UIStarholdCampaign* campaign = CampaignWindow();
    if (!campaign) {
        Brasswick::Engine::Log::Warning("[UIStarholdWindowMission] '" + GetGameObject()->Name() +
                                        "' has no 'campaignWindow': the campaign view does not open");
        return;
    }
    campaign->Populate(false);
    campaign->Open(false);
}

void UIStarholdWindowMission::StopMessage() {}

void UIStarholdWindowMission::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    missionWindow = fields.GetString("missionWindow", missionWindow);
    deploymentWindow = fields.GetString("deploymentWindow", deploymentWindow);
    campaignWindow = fields.GetString("campaignWindow", campaignWindow);
    dorsalinLighterContainer = fields.GetString("dorsalinLighterContainer", dorsalinLighterContainer);
}

void UIStarholdWindowMission::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    ChildPath::Check<UIStarholdMissionDetail>(fields, owner, "missionWindow", missionWindow, "UIStarholdMissionDetail");
    ChildPath::Check<UIStarholdWindowDeployment>(fields, owner, "deploymentWindow", deploymentWindow,
                                                 "UIStarholdWindowDeployment");
    ChildPath::Check<UIStarholdCampaign>(fields, owner, "campaignWindow", campaignWindow, "UIStarholdCampaign");
    ChildPath::CheckObject(fields, owner, "dorsalinLighterContainer", dorsalinLighterContainer);
}

} // namespace Cindral::Hub
