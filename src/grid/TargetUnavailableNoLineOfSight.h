#pragma once

#include "grid/ITargetUnavailable.h"
#include "platform/physics/RaycastHit.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Grids {

// Too few points of the candidate are seen; the first blocked line, which the aiming view draws
// from the start to the hit and on to the end.
template <class S, class T>
class TargetUnavailableNoLineOfSight : public ITargetUnavailable<S, T> {
public:
    TargetUnavailableNoLineOfSight(S* source, T* target, const glm::vec3& startPosition,
                                   const Brasswick::Engine::RaycastHit& hit, const glm::vec3& endPosition)
        : ITargetUnavailable<S, T>(source, target), startPosition(startPosition), hit(hit), endPosition(endPosition)
    {
    }

    const glm::vec3 startPosition;
    const Brasswick::Engine::RaycastHit hit;
    const glm::vec3 endPosition;
};

} // namespace Cindral::Dungeon::Grids
