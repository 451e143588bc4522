/*
 * Walks the levels upwards and yields to an activation or a removal wherever the gauge and the
 * modifiers in force disagree; levels that already agree are left alone. The modifier entries are
 * trimmed only after the walk, so their positions hold while levels are being looked up.
 */
#include "tasks/exploration/TaskDungeonModifierRefresh.h"

#include "helpers/SearchDungeonConstraints.h"
#include "hub/MissionLibrary.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifierConfig.h"
#include "tasks/exploration/TaskDungeonModifierActivate.h"
#include "tasks/exploration/TaskDungeonModifierRemove.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDungeonModifierRefresh::Execute()
{
    if (!Config::SearchDungeonConstraints::AwakeningGaugeActive()) co_return;
    const auto& gauge = DungeonManager::dungeonAwakeGauge;
    if (!gauge) co_return;
    const auto* library = Hub::MissionLibrary::Instance();
    const DungeonModifierConfig* config = library ? library->modifiers.get() : nullptr;

    // With levels 1 and 2 reached and modifiers at 1 only, level 1 is skipped and level 2 draws
    // one. If the gauge has dropped from 3 to 2 instead, levels 1 and 2 are skipped and level 3
    // has its buffs removed.
    for (int number = 1; number <= 7; ++number) {
        const auto level = static_cast<AWAKE_LEVEL>(number);
        auto inForce = DungeonManager::GetDungeonModifier(level);
        if (gauge->HasReachedLevel(level)) {
            // Keeps the modifier drawn earlier; without this, each refresh would draw at random
            // again for a level already served.
            if (inForce) continue;
            std::shared_ptr<DungeonModifier> drawn;
            if (config) {
                // An empty list is reported by the configuration itself, naming the asset.
                drawn = config->GetRandomModifier(level);
            } else {
                Brasswick::Engine::Log::Error("[TaskDungeonModifierRefresh] the mission registry has no modifiers "
                                              "configuration: modifierLevel" + std::to_string(number) +
                                              " cannot be drawn");
            }
            // Drawing on past a gap would put the next level's modifier at this level's entry.
            if (!drawn) break;
            co_yield Execute(std::make_shared<TaskDungeonModifierActivate>(drawn, level));
        } else if (inForce) {
            co_yield Execute(std::make_shared<TaskDungeonModifierRemove>(inForce));
        }
    }
    // Also runs after a break, so a failed draw does not prevent the trimming.
    DungeonManager::CleanDungeonModifier(DungeonManager::GetAlarmLevel());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
