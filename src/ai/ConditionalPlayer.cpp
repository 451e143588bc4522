/*
 * Follows the same path as the unit condition, but for a side: bind the shared object at load,
 * resolve the player at start, answer from the result.
 */
#include "ai/ConditionalPlayer.h"

#include "ai/ActingSide.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

ConditionalPlayer::ConditionalPlayer() = default;
ConditionalPlayer::~ConditionalPlayer() = default;

void ConditionalPlayer::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedNodePlayer", sharedNodePlayer);
}

void ConditionalPlayer::OnStart()
{
    // Assigned whatever the outcome, so a failed resolve replaces the player of an earlier run and
    // OnUpdate then fails.
    player = ActingSide::Resolve(*this, sharedNodePlayer.get());
}

Brasswick::Engine::TaskStatus ConditionalPlayer::OnUpdate()
{
    return player ? Brasswick::Engine::TaskStatus::Success : Brasswick::Engine::TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
