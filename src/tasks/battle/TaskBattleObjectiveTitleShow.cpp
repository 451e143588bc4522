/*
 * Builds the queue of steps that shows an objective's title, alone or wrapped in camera framing
 * and target marks. Derived tasks collect targets or points in their Execute and call one of the
 * two wrapping methods, which both place AppendTitle in the middle. The order of the calls is the
 * order of the show: camera, marks, banner with its wait, unmarking, end of framing. Positions are
 * read while queuing, so later movement of a target does not alter them.
 */
#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include "blackbox/Action.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepWait.h"
#include "entities/INode.h"
#include "hub/ObjectiveBattle.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "framework/rendering/Engine3D.h"
#include "timelines/StepHUDTextInfoAdd.h"
#include "timelines/StepHUDTextInfoRemove.h"
#include "timelines/StepUIObjectiveTitleShow.h"
#include "ui/HUDLibrary.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr float FRAMING_SPEED = 10.0f;
constexpr float SINGLE_TARGET_TOLERANCE = 2.0f;
constexpr Brasswick::Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

TaskBattleObjectiveTitleShow::TaskBattleObjectiveTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective)
    : TaskItem(std::move(objective))
{
}

Brasswick::Engine::Routine TaskBattleObjectiveTitleShow::Execute()
{
    AppendTitle();
    co_return;
}

void TaskBattleObjectiveTitleShow::AppendTitle()
{
    AppendStep(std::make_shared<Timelines::StepUIObjectiveTitleShow>(item, GetDuration()));
    // The wait uses the same duration as the banner, so an override of GetDuration changes both,
    // and the unmarking queued after it comes once the banner's time is over.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(GetDuration()));
}

void TaskBattleObjectiveTitleShow::AppendTitleOnTargets(const std::vector<Entities::INode*>& targets,
                                                        const TargetSteps& mark, const TargetSteps& unmark)
{
    Brasswick::Camera::CameraContainer* camera = BattleManager::ContainerCamera();
    // Three targets give a framing start with three centres and a matching end below. One target
    // gives a single centring step, which has no end step, and none gives no camera step. Targets
    // must not be null, as they are dereferenced here.
    if (targets.size() >= 2) {
        std::vector<glm::vec3> centres;
        centres.reserve(targets.size());
        for (Entities::INode* target : targets) centres.push_back(target->GetCenterPosition());
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsStart>(camera, std::move(centres), FRAMING_SPEED));
    } else if (targets.size() == 1) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, targets.front()->GetCenterPosition(),
                                                                       SINGLE_TARGET_TOLERANCE));
    }
    // The callbacks run now, but what they append sits in the queue on either side of the title.
    // All targets are marked before the banner and unmarked after it, in the same order.
    for (Entities::INode* target : targets) mark(target);
    AppendTitle();
    for (Entities::INode* target : targets) unmark(target);
    if (targets.size() >= 2) AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsEnd>(camera));
}

void TaskBattleObjectiveTitleShow::AppendTitleOnPoints(const std::vector<glm::vec3>& points)
{
    if (points.empty() || !item) {
        AppendTitle();
        return;
    }
    Brasswick::Camera::CameraContainer* camera = BattleManager::ContainerCamera();
    // The objective may lack either marker action; each is checked on its own, and the framing
    // goes ahead without them.
    if (std::shared_ptr<Blackbox::Actions::Action> active = item->GetActiveAction()) AddAction(std::move(active));
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsStart>(camera, points, FRAMING_SPEED));
    AppendTitle();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsEnd>(camera));
    if (std::shared_ptr<Blackbox::Actions::Action> deactive = item->GetDeactiveAction()) AddAction(std::move(deactive));
}

const void* TaskBattleObjectiveTitleShow::LabelId(Entities::INode* target)
{
    // A cast to void pointer yields the start of the complete object. A node reached through
    // different base classes can have different addresses, but this gives one key for adding and
    // removing the label. A null target gives a null key.
    return dynamic_cast<const void*>(target);
}

void TaskBattleObjectiveTitleShow::AppendTargetLabel(Entities::INode* target, std::string text)
{
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    // Without an engine the label gets a null camera, and without a library an empty prefab name.
    Brasswick::Engine::Camera* camera = BattleManager::engine3D ? BattleManager::engine3D->MainCamera() : nullptr;
    auto label = std::make_shared<Timelines::StepHUDTextInfoAdd>(
        library ? library->PrefabHUDTextInfo() : std::string(), Cindral::Dungeon::UI::UIManager::containerHudBattle.Get(),
        target->GetCenterPosition(), camera, LabelId(target), std::string(), std::move(text));
    label->SetColor(WHITE);
    AppendStep(std::move(label));
}

void TaskBattleObjectiveTitleShow::AppendTargetLabelRemove(Entities::INode* target)
{
    AppendStep(std::make_shared<Timelines::StepHUDTextInfoRemove>(Cindral::Dungeon::UI::UIManager::containerHudBattle.Get(), LabelId(target)));
}

} // namespace Cindral::Dungeon::Battle::Tasks
