#include "tasks/enemy/TaskSkillScythidCollectCognitionExecute.h"

#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "timelines/StepINodeLookAt.h"
#include "platform/tweens/Ease.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kTurnDegreesPerSecond = 360.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillScythidCollectCognitionExecute::Execute()
{
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    Entities::INodeTacticalPointCollectable* source = target ? target->GetTarget() : nullptr;
    if (!dynamic_cast<Entities::NodeVexilSpindrelScythid*>(owner) || !source) co_return;

    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(owner, source->GetCenterPosition(), kTurnDegreesPerSecond,
                                                            Brasswick::Engine::Ease::InSine));
    // The source gives up everything it holds and the construct's side gains none of it. The
    // collection itself puts out a source that can give no more and hides its bar.
    auto drain = std::make_shared<Buffs::Tasks::TaskINodeTacticalPointCollect>(source, owner->GetNodePlayer(),
                                                                               source->GetTacticalPoint());
    drain->DoNotAddCognition();
    std::shared_ptr<Blackbox::Tasks::ITask> run = drain;
    co_yield Task::Execute(std::move(run));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
