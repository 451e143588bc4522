#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessArmorEner.h"

#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "entities/ColorConstant.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr const char* kTermEnergetic = "Effects/HUD_Gain_Armor_Energ";
} // namespace

Brasswick::Engine::Routine TaskCanticleExecuteOrvandelBlessArmorEner::Execute()
{
    std::vector<Line> lines{
        {Term(kTermEnergetic, LastPlayerBuffValue(&Data::BuffPlayerUpdateArmorEnergeticMax::armorEnergical)),
         Entities::ColorConstant::armorEnergetic}};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
