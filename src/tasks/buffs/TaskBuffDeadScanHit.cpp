/*
 * Traces the hit back to a faction and grants a point unless that faction is CINDRAL.
 */
#include "tasks/buffs/TaskBuffDeadScanHit.h"

#include "entities/Faction.h"
#include "entities/INodePlayer.h"
#include "entities/Player.h"
#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr int kPointsPerHit = 1;
}

Brasswick::Engine::Routine TaskBuffDeadScanHit::Execute()
{
    // Either link may be missing; both cases end as a null faction, which stops the task below.
    const auto player = source ? source->GetPlayer() : nullptr;
    const std::shared_ptr<Entities::Faction> faction = player ? player->Faction() : nullptr;
    // The buff is not read, so only the entity is tested.
    if (!faction || faction->type == Entities::Faction::TYPE::CINDRAL || !GetNodeBuffable()) co_return;
    co_yield BuffEffectSteps::GainCognition(*this, GetNodeBuffable(), kPointsPerHit, "TaskBuffDeadScanHit");
}

} // namespace Cindral::Dungeon::Buffs::Tasks
