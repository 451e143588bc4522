/*
 * Lets the tree go on for a unit only while both constraint checks, ability to play and AI
 * activation, hold.
 */
#include "ai/CanPlayINodeControllable.h"

#include "entities/INodeControllable.h"
#include "helpers/SearchINodeControllableConstraints.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus CanPlayINodeControllable::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    using Config::SearchINodeControllableConstraints;
    auto* unit = dynamic_cast<Entities::INodeControllable*>(nodeSkillable.Get());
    // The cast also yields null for a missing unit, so that case succeeds too and does not fail as
    // in the base class.
    if (!unit) return TaskStatus::Success;
    const bool plays = SearchINodeControllableConstraints::CanPlay(unit) && SearchINodeControllableConstraints::AiActivated(unit);
    return plays ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
