/*
 * Plays what follows when a prop is scanned or destroyed, as a sequence of queued steps. Execute
 * branches on the state: Scanned only queues its steps and returns, while Destroyed is a routine
 * of its own because it must wait for the gauge task partway through. Both centre the camera on
 * the prop first and play the same reward sound, but they put up their text in different ways.
 */
#include "tasks/interactive/TaskNodeVexilPropsGetRewards.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "entities/ColorConstant.h"
#include "entities/NodeVexilProps.h"
#include "framework/rendering/Engine3D.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/ActionNodePlayerResourceNoctrineAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDungeonAwakeDecrease.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDTextInfoAdd.h"
#include "timelines/StepHUDTextInfoRemove.h"
#include "ui/HUDLibrary.h"
#include "ui/mission/UIManager.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeVexilPropsGetRewards::Execute()
{
    if (!item) co_return;
    if (state == STATE::SCANNED) {
        Scanned();
        co_return;
    }
    // Taken for any state other than SCANNED.
    co_yield Destroyed();
}

void TaskNodeVexilPropsGetRewards::CenterCamera()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(),
                                                                   item->GetCenterPosition(), kCameraTolerance));
}

void TaskNodeVexilPropsGetRewards::Scanned()
{
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    // Checked before anything is queued, so a scan without configuration has no camera move, sound
    // or text either.
    if (!config) {
        Brasswick::Engine::Log::Error("TaskNodeVexilPropsGetRewards: no gameplay configuration; the scan pays nothing");
        return;
    }
    const int payout = config->GetRewardVexilPropsScannedNoctrine(true);
    CenterCamera();
    // The same payout goes to the resource action and to the text below, so a payout of 50 is
    // credited as 50 and shown as 50.
    AddAction(std::make_shared<Battle::Actions::ActionNodePlayerResourceNoctrineAdd>(
        Exploration::DungeonManager::GetCindral(), payout, &item->GetGameObject()->GetTransform(), true));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSfxReward));
    // This step carries its own display time, so no removal step is queued for it, unlike the
    // label in Destroyed.
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, kTextDuration);
    text->SetLine3(Boot::I2LocalizationManager::TranslateAndFormat(kTermGainData, {payout}), Entities::ColorConstant::data);
    AppendStep(text);
    // At 2 s, longer than the 1.3 s given to the text.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kScannedWait));
}

Brasswick::Engine::Routine TaskNodeVexilPropsGetRewards::Destroyed()
{
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    // A missing configuration is no reason to stop here, unlike in Scanned: the reduction becomes
    // 0 and the sequence still plays, with 0 in its label.
    const int reduce = config ? config->rewardVexilPropsDestroyAwakeLevelReduce : 0;
    CenterCamera();
    auto decrease = std::make_shared<Exploration::Tasks::TaskDungeonAwakeDecrease>(reduce);
    // Awaited, so the sound and the label are queued after the gauge task is done.
    co_yield Task::Execute(decrease);
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSfxReward));
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    Brasswick::Engine::Camera* camera = Battle::BattleManager::engine3D ? Battle::BattleManager::engine3D->MainCamera() : nullptr;
    auto* container = UI::UIManager::containerHudBattle.Get();
    // The prop itself keys its label: the removal below finds it, or nothing when it went first.
    const void* key = static_cast<const void*>(item);
    // The label shows the configured reduction, not a value read back from the gauge: a setting of
    // 3 is shown as 3. Without the library the prefab name is empty.
    auto label = std::make_shared<Timelines::StepHUDTextInfoAdd>(
        library ? library->PrefabHUDTextInfo() : std::string(), container, item->GetCenterPosition(), camera, key,
        std::string(), Boot::I2LocalizationManager::TranslateAndFormat(kTermReduceGauge, {reduce}));
    label->SetColor(Entities::ColorConstant::vexil);
    AppendStep(label);
    // Add, wait and remove must stay in this order. The add step is given no duration, so this
    // wait is what keeps the label up for 1.3 s; removing it first would take it down at once.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kTextDuration));
    AppendStep(std::make_shared<Timelines::StepHUDTextInfoRemove>(container, key));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
