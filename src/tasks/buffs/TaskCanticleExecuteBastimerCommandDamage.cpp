#include "tasks/buffs/TaskCanticleExecuteBastimerCommandDamage.h"

#include "data/BuffPlayerUpdateDamage.h"
#include "entities/ColorConstant.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr const char* kTermDamage = "Effects/HUD_Gain_Damage";
} // namespace

Brasswick::Engine::Routine TaskCanticleExecuteBastimerCommandDamage::Execute()
{
    std::vector<Line> lines{
        {Term(kTermDamage, LastPlayerBuffValue(&Data::BuffPlayerUpdateDamage::damage)),
         Entities::ColorConstant::upData}};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
