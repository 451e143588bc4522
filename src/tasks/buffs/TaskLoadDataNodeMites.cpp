#include "tasks/buffs/TaskLoadDataNodeMites.h"

#include "actions/ActionNodeMiteRemoveModel.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/TimelineConfig.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeMites::Setup()
{
    const auto record = std::dynamic_pointer_cast<Entities::NodeMitesData>(item->Data());
    const int saved = record ? record->currentNumber : 0;
    const int slots = static_cast<int>(item->mitePositions.size());
    numberToRestore = std::clamp(saved, 0, slots);
    if (numberToRestore != saved) {
        Brasswick::Engine::Log::Warning("[TaskLoadDataNodeMites] " + Config::NodeName::Of(item) + " was saved with " +
                                        std::to_string(saved) + " members but has " + std::to_string(slots) +
                                        " places; " + std::to_string(numberToRestore) + " are restored");
    }
    const std::vector<Brasswick::Engine::GameObject*> models = item->GetMiteModels();
    for (auto model = models.rbegin(); model != models.rend(); ++model) {
        AddAction(std::make_shared<Actions::ActionNodeMiteRemoveModel>(item, *model));
    }
    for (index = 0; index < numberToRestore; ++index) {
        // Adding a member comes with the swarm's interactive work; until then the call is noted
        // with the lane its presentation goes to.
        const auto lane = static_cast<int>(Blackbox::Timelines::TimelineConfig::GetCharacterLayer(index));
        if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodeMiteAddMite " + Config::NodeName::Of(item) + " " + std::to_string(lane));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
