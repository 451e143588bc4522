/*
 * Binds one shared variable at load and writes the tree's own object into it on every update, so
 * nodes that read the variable must run after this one.
 */
#include "ai/ConditionalSetPlayer.h"

#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::AI {

void ConditionalSetPlayer::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedNodePlayer", sharedNodePlayer);
}

Brasswick::Engine::TaskStatus ConditionalSetPlayer::OnUpdate()
{
    sharedNodePlayer->SetValue(Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>(GetGameObject()));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
