/*
 * Queues one animation step for each member model of the swarm, picking the push or its death form
 * from how far the shared health reaches.
 */
#include "tasks/unitturn/TaskINodePushBackNodeMites.h"

#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "tasks/interactive/TaskNodeMitesKill.h"
#include "timelines/StepNodeMitesAnimateState.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodePushBackNodeMites::Hurt()
{
    if (!mites) co_return;
    const Entities::EntityLife* life = mites->GetLife();
    // Without a life the health counts as 0, and then even member 0 plays its death, since 0 >= 0.
    const long long health = life ? life->Get(Entities::EntityLife::TYPE::HEALTH) : 0;
    // With 10 health per mite and 25 left, members 0 to 2 (0, 10, 20) survive and member 3 (30)
    // dies.
    const long long miteHealth = Interactive::Tasks::TaskNodeMitesKill::MiteHealth(*mites);
    for (int index = mites->GetMitesCount() - 1; index >= 0; --index) {
        Brasswick::Engine::GameObject* member = mites->GetMiteModel(index);
        if (!member) continue;
        // The members the shared health no longer covers play their death.
        const bool dead = index * miteHealth >= health;
        const auto trigger = dead ? Entities::NodeConfig::TRIGGER::Pushback_Death : Entities::NodeConfig::TRIGGER::Pushback;
        AppendStep(std::make_shared<Timelines::StepNodeMitesAnimateState>(mites, trigger, true, member));
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
