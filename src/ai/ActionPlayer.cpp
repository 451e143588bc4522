/*
 * Gives an action the side it acts for. OnStart resolves the side anew at each start, and the
 * inherited checks then fail if player is empty.
 */
#include "ai/ActionPlayer.h"

#include "ai/ActingSide.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

ActionPlayer::ActionPlayer() = default;
ActionPlayer::~ActionPlayer() = default;

void ActionPlayer::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedNodePlayer", sharedNodePlayer);
}

void ActionPlayer::OnStart()
{
    ActionTask::OnStart();
    player = ActingSide::Resolve(*this, sharedNodePlayer.get());
}

} // namespace Cindral::Dungeon::AI
