/*
 * Queues the same sound and trigger on each call, since Attack reads none of its arguments.
 */
#include "actions/ActionNodeMitesHeal.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeMitesHeal::Attack(const TargetInfo&, std::optional<glm::vec3>, const HitInfoPtr&)
{
    AppendSound(SOUND);
    AppendTrigger(TRIGGER::Repair);
}

} // namespace Cindral::Dungeon::Actions
