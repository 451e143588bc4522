/*
 * Succeeds at the first non-null trap the search returns, whatever the unit; null entries do not
 * count.
 */
#include "ai/RequireMiteTrap.h"

#include "helpers/Search.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus RequireMiteTrap::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    for (auto* trap : Config::Search::NodeMitesTrap.GetAll()) {
        if (trap) return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
