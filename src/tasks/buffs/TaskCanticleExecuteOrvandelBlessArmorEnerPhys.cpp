#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessArmorEnerPhys.h"

#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "entities/ColorConstant.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr const char* kTermEnergetic = "Effects/HUD_Gain_Armor_Energ";
constexpr const char* kTermPhysical = "Effects/HUD_Gain_Armor_Physic";
} // namespace

Brasswick::Engine::Routine TaskCanticleExecuteOrvandelBlessArmorEnerPhys::Execute()
{
    std::vector<Line> lines{
        {Term(kTermEnergetic, LastPlayerBuffValue(&Data::BuffPlayerUpdateArmorEnergeticMax::armorEnergical)),
         Entities::ColorConstant::armorEnergetic},
        {Term(kTermPhysical, LastPlayerBuffValue(&Data::BuffPlayerUpdateArmorPhysicalMax::armorPhysical)),
         Entities::ColorConstant::armorPhysical}};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
