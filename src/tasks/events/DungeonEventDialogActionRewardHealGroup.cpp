/*
 * Settles one heal amount, gathers the living squad units below full health and hands both to the
 * task that carries the heal out. The amount is authored or drawn from the gameplay config's
 * range. The units are picked when the task is made, from their health at that moment.
 */
#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveChecks.h"
#include "tasks/events/TaskEventActionRewardHealGroup.h"
#include "tasks/exploration/DungeonManager.h"
#include <vector>

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardHealGroup::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardHealGroup::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideHeal", overrideHeal);
    Saves::SaveChecks::NotNegative(archive, "overridedHeal", overridedHeal);
}

int DungeonEventDialogActionRewardHealGroup::GetHeal() const
{
    // The flag decides, not the number: an authored 0 heals 0 and does not fall through to the
    // draw. With no config loaded the amount is 0 as well.
    if (overrideHeal) return overridedHeal;
    const auto* config = Boot::GameplayConfig::Get();
    return config ? DrawAmount(config->rewardEventHealGroupMin, config->rewardEventHealGroupMax) : 0;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardHealGroup::GetTaskTrigger() const
{
    // Taken once, ahead of the loop, so one amount serves the whole group; asking again for each
    // unit could draw a different number.
    const int heal = GetHeal();
    std::vector<Entities::INodeDestroyable*> units;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayableNotDead()) {
        auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
        if (!destroyable) continue;
        const Entities::EntityLife* life = destroyable->GetLife();
        // Strictly below the maximum: a unit at 29 of 30 is taken, one at 30 of 30 is not. The
        // list may end up empty, and the task is made all the same.
        if (life && life->Get(Entities::EntityLife::TYPE::HEALTH) < life->GetMax(Entities::EntityLife::TYPE::HEALTH)) units.push_back(destroyable);
    }
    return std::make_shared<Tasks::TaskEventActionRewardHealGroup>(this, heal, Entities::EntityLife::TYPE::HEALTH, std::move(units));
}

} // namespace Cindral::Dungeon::Exploration
