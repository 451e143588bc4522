#pragma once

#include "timelines/StepMitesMemberMove.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Timelines {

// A swarm member climbs out of a trap under its swarm's cell.
//
// Built with the swarm, it is the awakening of that one member: placed half a unit below the
// swarm's node, it climbs to the node's height + 1 over 1.25 s after its delay, then settles into
// its parent's origin over 1 s; its idle loop joins the swarm's `mitesSFX` and starts at once.
// The destination is not used. Done when the climb ends or is killed, or once the member is
// gone; the settling runs on.
//
// Built without the swarm: after its delay it moves, in its parent's space, from where it was
// made to its local destination. Done when it arrives, or at once once the member is gone.
class StepNodeMitesExitTrap : public StepMitesMemberMove {
public:
    static constexpr float MOVE_DURATION = 0.6f;

    StepNodeMitesExitTrap(std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                          glm::vec3 localDestination, float delay)
        : StepMitesMemberMove(NAMING, std::move(member), localDestination, delay, true, MOVE_DURATION)
    {
    }
    StepNodeMitesExitTrap(Entities::NodeMites* node,
                          std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                          glm::vec3 destination, float delay)
        : StepMitesMemberMove(NAMING, node, std::move(member), destination, delay, true, MOVE_DURATION)
    {
    }

    glm::vec3 GetLocalDestination() const { return destination; }

protected:
    void Leave(Brasswick::Engine::GameObject& model, Entities::NodeMites& swarm, std::function<void()> done) override;

private:
    static constexpr Naming NAMING{"StepNodeMitesExitTrap", "nothing climbs out of the trap"};
};

} // namespace Cindral::Dungeon::Timelines
