#pragma once

#include "timelines/StepMitesMemberMove.h"

#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

// A swarm member leaves the construct that laid it: after its delay it moves in the world from
// where it stands to its destination (its slot in the new swarm). Done when it arrives, or at
// once once the member is gone.
class StepNodeMitesExitCrawlith : public StepMitesMemberMove {
public:
    static constexpr float MOVE_DURATION = 0.5f;

    StepNodeMitesExitCrawlith(std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                              glm::vec3 destination, float delay)
        : StepMitesMemberMove(std::move(member), destination, delay, false, MOVE_DURATION)
    {
    }

    glm::vec3 GetDestination() const { return destination; }
    std::string ToString() const override;
};

} // namespace Cindral::Dungeon::Timelines
