/*
 * Plays the scan of a prop: sound, the scanning unit's turn and gesture, a wait, the scan action,
 * the reward, then the interactives linked to the prop. The first steps are only queued; the
 * reward and the linked triggers are nested tasks awaited one after the other.
 */
#include "tasks/interactive/TaskNodeVexilPropsScan.h"

#include "actions/ActionNodeVexilPropsScan.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "entities/NodeConfig.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "platform/tweens/Ease.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"
#include "tasks/interactive/TaskNodeVexilPropsGetRewards.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeVexilPropsScan::Execute()
{
    if (!item) co_return;
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSfxScan));
    // The unit is optional. Without one the turn and gesture are left out, but the sound, the
    // wait, the scan and the reward still happen.
    if (forgewright) {
        AppendStep(std::make_shared<Timelines::StepINodeLookAt>(forgewright, item->GetPosition(), kTurnSpeed,
                                                                Brasswick::Engine::Ease::InSine));
        AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(forgewright, Entities::NodeConfig::TRIGGER::Interract,
                                                                             true));
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kInterractDuration));
    // Queued after the wait, so the prop is marked only once the interaction time has passed, and
    // ahead of the reward.
    AddAction(std::make_shared<Actions::ActionNodeVexilPropsScan>(item));
    auto rewards = std::make_shared<TaskNodeVexilPropsGetRewards>(item, forgewright, TaskNodeVexilPropsGetRewards::STATE::SCANNED);
    co_yield Task::Execute(rewards);
    const auto record = item->GetNodeVexilPropsData();
    // The scan and its reward are already done here; a missing record skips only the linked
    // interactives.
    if (!record) co_return;
    auto customs = std::make_shared<TaskINodeInteractiveExecuteCustoms>(record->nodeInteractivesToTrigger);
    co_yield Task::Execute(customs);
}

} // namespace Cindral::Dungeon::Interactive::Tasks
