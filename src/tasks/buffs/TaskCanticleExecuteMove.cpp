#include "tasks/buffs/TaskCanticleExecuteMove.h"

#include "data/BuffPlayerUpdateMovement.h"
#include "entities/ColorConstant.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr const char* kTermMovement = "Effects/HUD_Gain_Movement";
} // namespace

Brasswick::Engine::Routine TaskCanticleExecuteMove::Execute()
{
    std::vector<Line> lines{
        {Term(kTermMovement, LastPlayerBuffValue(&Data::BuffPlayerUpdateMovement::movement)),
         Entities::ColorConstant::upData}};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
