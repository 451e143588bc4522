/*
 * Runs one TaskNodeMiteAddMite for each member the swarm's record asks for, then sets the swarm's
 * life. The additions sit on separate lanes, and the default lane collects a wait for each of
 * them, which makes it the point where all arrivals meet. With 3 members there are three waits
 * before the life callback.
 */
#include "tasks/interactive/TaskNodeMiteInit.h"

#include "actions/ActionNodeMiteSetMaxLife.h"
#include "blackbox/StepCallback.h"
#include "blackbox/StepWaitLayer.h"
#include "blackbox/TimelineConfig.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/interactive/TaskNodeMiteAddMite.h"

#include <limits>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeMiteInit::Execute()
{
    if (!item) co_return;
    const auto record = std::dynamic_pointer_cast<Entities::NodeMitesData>(item->Data());
    // A swarm with no record, or one of another type, counts as wanting 0 members.
    const int wanted = record ? record->currentNumber : 0;
    const int count = item->ClampCount(wanted);
    if (count != wanted) {
        // Asking ClampCount for the largest int yields the swarm's full room, for the message
        // only.
        Brasswick::Engine::Log::Warning("TaskNodeMiteInit: swarm " + Config::NodeName::Of(item) + " has currentNumber " +
                                        std::to_string(wanted) + " but room for " + std::to_string(item->ClampCount(std::numeric_limits<int>::max())) +
                                        "; " + std::to_string(count) + " members are added");
    }
    using Blackbox::Timelines::TimelineConfig;
    for (int index = 0; index < count; ++index) {
        const TimelineConfig::LAYER lane = TimelineConfig::GetCharacterLayer(index);
        auto add = std::make_shared<TaskNodeMiteAddMite>(item);
        // The lane must be set before the task is executed, since its steps are queued while it
        // runs.
        add->SetStepLayer(lane);
        add->SetStepSubLayer(SUB_LAYER::DEFAULT);
        co_yield Task::Execute(add);
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLayer>(lane, SUB_LAYER::DEFAULT), LAYER::DEFAULT,
                   SUB_LAYER::DEFAULT);
    }
    const Brasswick::Engine::ObjectRef<Entities::NodeMites> swarm(item);
    // A callback, not an action added now: the members join inside steps, so at this moment the
    // swarm does not have them yet.
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([swarm] {
                   Entities::NodeMites* mites = swarm.Get();
                   if (!mites) return;
                   Actions::ActionNodeMiteSetMaxLife life(mites);
                   life.ManageGameEffects();
                   life.ManageSteps();
               }),
               LAYER::DEFAULT, SUB_LAYER::DEFAULT);
}

} // namespace Cindral::Dungeon::Interactive::Tasks
