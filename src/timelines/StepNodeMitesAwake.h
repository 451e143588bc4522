#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Brasswick::Engine {
class GameObject;
class Tween;
}
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Timelines {

// Brings a new swarm member in: starts its idle loop (kept in the swarm's `mitesSFX`) and flies
// it from half a unit below the swarm's pivot up to its slot's height, then into the slot of its
// place among the members. Done when the flight ends, or at once without a swarm, a member or a
// slot. The member is made on the lane before this step, so it is read when the step starts.
class StepNodeMitesAwake : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::NodeMites>> {
public:
    static constexpr float FLIGHT_DURATION = 0.6f;
    static constexpr float START_DEPTH = 0.5f;

    StepNodeMitesAwake(Entities::NodeMites* swarm,
                       std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member);
    ~StepNodeMitesAwake() override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member;
    std::shared_ptr<Brasswick::Engine::Tween> flight;
    bool landed = false;
};

} // namespace Cindral::Dungeon::Timelines
