#include "entities/NodeMitesTrap.h"

#include "entities/NodeUtils.h"

namespace Cindral::Dungeon::Entities {

std::vector<Brasswick::Engine::GameObject*> NodeMitesTrap::GetHitPoints() const
{
    return NodeUtils::GetHitPoints(*this);
}

} // namespace Cindral::Dungeon::Entities
