#pragma once

#include "timelines/StepMitesMemberMove.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Timelines {

// A swarm member leaves the construct that laid it, moving in the world from where it stands to
// its destination (its slot in the new swarm).
//
// Built with the swarm: after its delay it moves at 2 units per second (sine in and out); its
// idle loop joins the swarm's `mitesSFX` and starts at once. Done when it arrives or its move is
// killed, or once the member is gone.
//
// Built without the swarm: after its delay it moves over 0.5 s. Done when it arrives, or at once
// once the member is gone.
class StepNodeMitesExitCrawlith : public StepMitesMemberMove {
public:
    static constexpr float MOVE_DURATION = 0.5f;
    static constexpr float MOVE_SPEED = 2.0f;

    StepNodeMitesExitCrawlith(std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                              glm::vec3 destination, float delay)
        : StepMitesMemberMove(NAMING, std::move(member), destination, delay, false, MOVE_DURATION)
    {
    }
    StepNodeMitesExitCrawlith(Entities::NodeMites* node,
                              std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                              glm::vec3 destination, float delay)
        : StepMitesMemberMove(NAMING, node, std::move(member), destination, delay, false, MOVE_DURATION)
    {
    }

    glm::vec3 GetDestination() const { return destination; }

protected:
    void Leave(Brasswick::Engine::GameObject& model, Entities::NodeMites& swarm, std::function<void()> done) override;

private:
    static constexpr Naming NAMING{"StepNodeMitesExitCrawlith", "nothing leaves the construct"};
};

} // namespace Cindral::Dungeon::Timelines
