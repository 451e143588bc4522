#include "tasks/buffs/TaskCanticleExecuteBastimerCommandArmorPhys.h"

#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "entities/ColorConstant.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr const char* kTermPhysical = "Effects/HUD_Gain_Armor_Physic";
} // namespace

Brasswick::Engine::Routine TaskCanticleExecuteBastimerCommandArmorPhys::Execute()
{
    std::vector<Line> lines{
        {Term(kTermPhysical, LastPlayerBuffValue(&Data::BuffPlayerUpdateArmorPhysicalMax::armorPhysical)),
         Entities::ColorConstant::armorPhysical}};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
