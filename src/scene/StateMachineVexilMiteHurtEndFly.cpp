/*
 * Passes the exit from the state machine on to the mite renderer as StartRandomWalkFlyCloser.
 */
#include "scene/StateMachineVexilMiteHurtEndFly.h"

#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Scene {

using Flight = Dungeon::Entities::NodeRenderer3DModelMites;

void StateMachineVexilMiteHurtEndFly::OnStateMachineExit(Brasswick::Engine::Animator& animator, const std::string&)
{
    // Looked up at each exit on the animator's own object, with no parent search.
    auto* flight = animator.GetGameObject()->GetComponent<Flight>();
    if (flight) flight->StartRandomWalkFlyCloser();
}

} // namespace Cindral::Scene
