#pragma once

#include "timelines/StepMitesMemberMove.h"

#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

// A swarm member crawls out of a trap: after its delay it moves, in its parent's space, from where
// it was made to its local destination. Done when it arrives, or at once once the member is gone.
class StepNodeMitesExitTrap : public StepMitesMemberMove {
public:
    static constexpr float MOVE_DURATION = 0.6f;

    StepNodeMitesExitTrap(std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                          glm::vec3 localDestination, float delay)
        : StepMitesMemberMove(std::move(member), localDestination, delay, true, MOVE_DURATION)
    {
    }

    glm::vec3 GetLocalDestination() const { return destination; }
    std::string ToString() const override;
};

} // namespace Cindral::Dungeon::Timelines
