/*
 * Rebuilds a restored swarm from its saved count. Setup clamps the count, queues the removal of
 * the spawned models, then runs one add task per member, waiting for each before the next.
 */
#include "tasks/buffs/TaskLoadDataNodeMites.h"

#include "actions/ActionNodeMiteRemoveModel.h"
#include "blackbox/TimelineConfig.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "tasks/interactive/TaskNodeMiteAddMite.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeMites::Setup()
{
    const auto record = std::dynamic_pointer_cast<Entities::NodeMitesData>(item->Data());
    const int saved = record ? record->currentNumber : 0;
    // A missing record counts as 0 saved, so no member is added. With room for 5, a saved 7
    // becomes 5 and a saved -2 becomes 0, both with the warning.
    numberToRestore = item->ClampCount(saved);
    if (numberToRestore != saved) {
        // Clamping the largest int yields the upper bound itself, so the message quotes the limit
        // that was really applied.
        Brasswick::Engine::Log::Warning("[TaskLoadDataNodeMites] " + Config::NodeName::Of(item) +
                                        ": saved currentNumber " + std::to_string(saved) + " is outside 0.." +
                                        std::to_string(item->ClampCount(std::numeric_limits<int>::max())) + "; " +
                                        std::to_string(numberToRestore) + " members are restored");
    }
    const std::vector<Brasswick::Engine::GameObject*> models = item->GetMiteModels();
    for (auto model = models.rbegin(); model != models.rend(); ++model) {
        AddAction(std::make_shared<Actions::ActionNodeMiteRemoveModel>(item, *model));
    }
    for (index = 0; index < numberToRestore; ++index) {
        auto add = std::make_shared<Interactive::Tasks::TaskNodeMiteAddMite>(item);
        add->SetStepLayer(Blackbox::Timelines::TimelineConfig::GetCharacterLayer(index));
        co_yield Blackbox::Tasks::Task::Execute(add);
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
