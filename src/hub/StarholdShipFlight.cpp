/*
 * Moves the ship along z in two eased tweens run by one routine, started with the scene and
 * stopped with the object.
 */
#include "hub/StarholdShipFlight.h"

#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"

namespace Cindral::Hub {

using Brasswick::Engine::Ease;
using Brasswick::Engine::Tweens;

void StarholdShipFlight::Start() { StartRoutine(Fly()); }

// The tweens act on this transform, so they must end before it goes away.
void StarholdShipFlight::OnDestroy() { Tweens::KillByTarget(&GetGameObject()->GetTransform()); }

Brasswick::Engine::Routine StarholdShipFlight::Fly()
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    transform.SetPosition(glm::vec3(0.0f, 0.0f, kStartZ));
    // Axis 2 is z: 14970 units in 0.75 seconds.
    auto approach = Tweens::MoveAxis(transform, 2, kApproachZ, kApproachDuration);
    approach->SetEase(Ease::OutSine);
    // The second move is created only once this one has finished, so the two never pull on z
    // together.
    co_yield Brasswick::Engine::WaitForTween(approach);
    auto rest = Tweens::MoveAxis(transform, 2, kRestZ, kRestDuration);
    rest->SetEase(Ease::OutSine);
    co_yield Brasswick::Engine::WaitForTween(rest);
}

} // namespace Cindral::Hub
