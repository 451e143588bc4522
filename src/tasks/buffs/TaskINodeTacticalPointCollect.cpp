#include "tasks/buffs/TaskINodeTacticalPointCollect.h"

#include "blackbox/StandInCalls.h"
#include "entities/CognitionGauge.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/NodeName.h"

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointCollect::Execute()
{
    if (!collectable) co_return;
    Blackbox::StandInCalls::Note("TaskINodeTacticalPointCollect " + Config::NodeName::Of(collectable) + " " +
                                 std::to_string(points));
    collectable->Collect(points);
    if (const auto data = side ? side->GetNodePlayerData() : nullptr) {
        data->tacticalPoint = std::clamp(data->tacticalPoint + points, 0, Entities::CognitionGauge::GetSize());
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
