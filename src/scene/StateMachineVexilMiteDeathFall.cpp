/*
 * Passes entry into the state machine on to the mite renderer as StartDeath.
 */
#include "scene/StateMachineVexilMiteDeathFall.h"

#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Scene {

using Flight = Dungeon::Entities::NodeRenderer3DModelMites;

void StateMachineVexilMiteDeathFall::OnStateMachineEnter(Brasswick::Engine::Animator& animator, const std::string&)
{
    // Looked up at each entry on the animator's own object, with no parent search.
    auto* flight = animator.GetGameObject()->GetComponent<Flight>();
    if (flight) flight->StartDeath();
}

} // namespace Cindral::Scene
