/*
 * Fills the preview panel from one past run and stands it beside the point it was opened from.
 * Populate drives it all: it places the panel, writes each part from the run and its mission, then
 * has FillRewards rebuild the reward list, one AddReward per item. The rewards come from the
 * mission records of the current save's story, not from the run itself. Parts are found by child
 * path through the Field enum, and a part that is not found is skipped without stopping the
 * others.
 */
#include "hub/UIStarholdDeploymentPreview.h"

#include "entities/CindralLibrary.h"
#include "hub/Deployment.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdEndMissionActivityGauge.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/Character.h"
#include "ui/contexts/GameContextStarholdMissionSelect.h"
#include "ui/mission/UIReward.h"

#include <iterator>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Field = UIStarholdDeploymentPreview::Field;

// The rows must stand in the order of the Field enum, because Part uses the enum's value as the
// index into paths, which are loaded from this table. Two rows swapped would send the title's text
// to the status label.
constexpr ChildPath::Field kFields[] = {
    ChildPath::Holding<Label>("title", "Label"),
    ChildPath::Holding<Label>("missionStatus", "Label"),
    ChildPath::Holding<Image>("sectorImage", "Image"),
    ChildPath::Holding<Image>("portraitImage", "Image"),
    ChildPath::Holding<UIStarholdEndMissionActivityGauge>("activityGauge", "UIStarholdEndMissionActivityGauge"),
    {"rewardContainer"},
    ChildPath::Holding<UIStarholdCostHandler>("costHandlerReceived", "UIStarholdCostHandler"),
};
// Catches a row or an enum value added on one side only; it cannot see a wrong order.
static_assert(std::size(kFields) == static_cast<std::size_t>(Field::COUNT));

// Null when there is no save state, no starhold data in it or no story. The pointer is borrowed
// from the save state, so use it within the call and do not keep it.
const Saves::SaveDataStarholdStory* CurrentStory()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
}

} // namespace

GameObject* UIStarholdDeploymentPreview::Part(Field field) const
{
    return ChildPath::FindObject(*GetGameObject(), paths[static_cast<int>(field)]);
}

// Can be called again for another run: each part found is rewritten, and with no mission the
// title, banner and portrait are given empty strings, so nothing of the earlier run stays in them.
// A null run still moves the panel and logs a warning, but leaves the parts as they were.
void UIStarholdDeploymentPreview::Populate(std::shared_ptr<Deployment> run, glm::vec2 at)
{
    deployment = std::move(run);
    position = at;
    Place(at);
    if (!deployment) {
        Brasswick::Engine::Log::Warning("[UIStarholdDeploymentPreview] '" + GetGameObject()->Name() + "': no run to show");
        return;
    }
    const Deployment& shown = *deployment;
    const Mission* mission = shown.mission.get();

    if (auto* title = Part<Label>(Field::title)) {
        title->SetText(mission ? Boot::I2LocalizationManager::TranslateAndFormat(mission->missionName) : std::string());
    }
    if (auto* banner = Part<Image>(Field::sectorImage)) {
        const auto* library = Dungeon::Entities::CindralLibrary::Instance();
        banner->SetSpriteByName(mission && library ? library->GetSectorSprite(mission->tileset) : std::string());
    }
    if (auto* portrait = Part<Image>(Field::portraitImage)) {
        const Cindral::UI::Character* giver = mission ? mission->missionGiver.get() : nullptr;
        portrait->SetSpriteByName(giver ? giver->portrait : std::string());
        // Sprite and material are set together, so a giver's portrait is never drawn with the
        // material of the one shown before.
        portrait->SetMaterialName(giver ? giver->matPortrait : std::string());
    }
    if (auto* gauge = Part<UIStarholdEndMissionActivityGauge>(Field::activityGauge)) {
        // A run without a gauge passes null, which the gauge shows as level 0 and empty.
        gauge->Populate(shown.awakeGauge.get());
    }
    if (auto* status = Part<Label>(Field::missionStatus)) {
        // Every state other than SUCCESS reads as a failure here.
        status->SetText(Boot::I2LocalizationManager::TranslateAndFormat(
            shown.missionState == Deployment::MISSION_STATE::SUCCESS ? kStatusSuccess : kStatusFailure));
    }

    FillRewards(shown);
    // Counted from 0 every time, so a run without a successful record never shows the currency
    // of the run previewed before it.
    if (auto* received = Part<UIStarholdCostHandler>(Field::costHandlerReceived)) {
        received->Initialize(shown.DataEarnedTotal(), false, true, true, false, std::string());
    }
}

// The side depends on which half of the screen the point is in. On a screen 1920 wide, half is
// 960: a point at x 1200 puts the panel at 950, one at 400 puts it at 650, and one at exactly 960
// still goes right, to 1210. The height is always 100 more than the point's.
void UIStarholdDeploymentPreview::Place(glm::vec2 at)
{
    Brasswick::Engine::RectTransform* rect = RectTransform();
    if (!rect) return;
    const float half = static_cast<float>(Brasswick::Engine::Screen::Width()) * 0.5f;
    rect->SetAnchoredPosition(at + glm::vec2(at.x > half ? -kOffsetX : kOffsetX, kOffsetY));
}

// Lists what the successful records of the run's mission brought. More than one record can match,
// and each match adds its own items, so the list belongs to the mission as a whole and is the same
// for a failed run of it.
void UIStarholdDeploymentPreview::FillRewards(const Deployment& run) const
{
    GameObject* container = Part(Field::rewardContainer);
    if (!container) return;
    // Last to first, so the indexes still to visit stay good even if a child leaves the container
    // on the way.
    for (std::size_t index = container->ChildCount(); index > 0; --index) {
        if (GameObject* child = container->GetChild(index - 1)) GameObject::Destroy(child);
    }
    const Saves::SaveDataStarholdStory* story = CurrentStory();
    // Tested after the emptying, so a run without a mission, or a save without a story, shows an
    // empty list instead of the previous run's rewards.
    if (!story || !run.mission) return;
    for (const auto& record : story->GetMissionsDone()) {
        // The mission is matched by pointer, so it has to be the same Mission object and not
        // merely one with equal contents.
        if (!record || record->state != MissionData::MISSION_STATE::SUCCESS || record->mission != run.mission) continue;
        for (const auto& item : record->blueprintRewards) AddReward(MissionRewardBlueprint(item));
        for (const auto& item : record->shipSkillRewards) AddReward(MissionRewardShipSkill(item));
        for (const auto& item : record->troopBlueprintRewards) AddReward(MissionRewardTroop(item));
        for (const auto& reward : run.mission->GetRewards()) {
            // The drawn kinds are listed above as the items drawn; the currency is the counter's.
            const MissionReward* kind = reward.get();
            // The casts also catch classes derived from these four. A mission offering a
            // blueprint, currency and some fifth kind therefore lists the record's drawn
            // blueprints above and adds only the fifth kind here. A new drawn kind needs both its
            // own loop above and a cast here, or it would be listed twice.
            if (!kind || dynamic_cast<const MissionRewardBlueprint*>(kind) || dynamic_cast<const MissionRewardShipSkill*>(kind) ||
                dynamic_cast<const MissionRewardTroop*>(kind) || dynamic_cast<const MissionRewardData*>(kind)) {
                continue;
            }
            AddReward(*kind);
        }
    }
}

// Without a container, an application or a template name it does nothing and logs nothing; only a
// template that fails to give a UIReward is warned about.
void UIStarholdDeploymentPreview::AddReward(const MissionReward& reward) const
{
    GameObject* container = Part(Field::rewardContainer);
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!container || !app || prefabReward.empty()) return;
    GameObject* made = app->Scenes().Instantiate(prefabReward, container);
    auto* item = made ? made->GetComponent<Dungeon::UI::UIReward>() : nullptr;
    // Covers two failures: nothing was made, or the object made has no UIReward. In the second
    // case the object is destroyed, so it does not keep a place in the container.
    if (!item) {
        Brasswick::Engine::Log::Warning("[UIStarholdDeploymentPreview] '" + GetGameObject()->Name() + "': 'prefabReward' '" +
                                        prefabReward + "' gives no UIReward; the reward is not shown");
        if (made) GameObject::Destroy(made);
        return;
    }
    // The context is given before Setup, so it is already there when the item is filled.
    item->SetGameContext(Contexts::GameContextStarholdMissionSelect::Instance());
    made->GetTransform().SetParent(&container->GetTransform(), false);
    made->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    item->Setup(&reward, false);
}

void UIStarholdDeploymentPreview::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIPanel::LoadFields(fields);
    ChildPath::Load(fields, kFields, paths);
    prefabReward = fields.GetString("prefabReward", prefabReward);
    // An empty name is accepted, and AddReward then shows no rewards.
    if (!prefabReward.empty()) fields.RequireTemplate("prefabReward", prefabReward);
}

void UIStarholdDeploymentPreview::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIPanel::CheckFieldPaths(fields);
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
