/*
 * Passes entry into the state machine on to the mite renderer as StartRandomWalkFly, with the
 * renderer's own walking constants.
 */
#include "scene/StateMachineVexilMiteWalkFly.h"

#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Scene {

using Flight = Dungeon::Entities::NodeRenderer3DModelMites;

void StateMachineVexilMiteWalkFly::OnStateMachineEnter(Brasswick::Engine::Animator& animator, const std::string&)
{
    // Looked up at each entry on the animator's own object.
    auto* flight = animator.GetGameObject()->GetComponent<Flight>();
    if (flight) flight->StartRandomWalkFly(Flight::WALK_COEF, Flight::WALK_TIME);
}

} // namespace Cindral::Scene
