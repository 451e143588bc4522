/*
 * Resolves the swarm that derived actions work on. OnStart reads the selected object anew at each
 * start, and IsFailure then tests the reference it stored.
 */
#include "ai/ActionNodeMites.h"

#include "ai/ActingSide.h"
#include "entities/NodeMites.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::AI {

ActionNodeMites::ActionNodeMites() = default;
ActionNodeMites::~ActionNodeMites() = default;

void ActionNodeMites::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedMiteSelected", sharedMiteSelected);
}

void ActionNodeMites::OnStart()
{
    ActionTask::OnStart();
    Brasswick::Engine::GameObject* object = sharedMiteSelected->Value().Get();
    // An object already waiting for destruction counts as gone, so no action starts on a swarm
    // about to disappear.
    nodeMite = object && !object->IsDestroyPending() ? object->GetComponent<Entities::NodeMites>() : nullptr;
    if (!nodeMite) {
        ActingSide::WarnUnresolved(*this, "sharedMiteSelected", "NodeMites");
    }
}

} // namespace Cindral::Dungeon::AI
