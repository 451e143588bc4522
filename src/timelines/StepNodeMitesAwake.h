#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>

namespace Brasswick::Engine {
class GameObject;
class Tween;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Timelines {

// A swarm's members climb out of the ground.
//
// Built with the swarm alone, the whole swarm wakes: member i is placed half a unit below the
// swarm's node and climbs to the node's height + 1 over 1.25 s (sine in and out) from i x 0.5 s,
// then settles into its slot (local position 0) over 1 s. Each member gets its idle loop, kept in
// the swarm's `mitesSFX`, and every sound of that list is started. Done once the last member's
// climb ends, or is killed, or the last member is gone; at once for a swarm without members;
// the settling runs on.
//
// Built with a swarm and one member, brings that new member in: starts its idle loop and flies
// it from half a unit below the swarm's pivot up to its slot's height, then into the slot of its
// place among the members. Done when the flight ends, or at once without a swarm, a member or a
// slot. The member is made on the lane before this step, so it is read when the step starts.
class StepNodeMitesAwake : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::NodeMites>> {
public:
    static constexpr float FLIGHT_DURATION = 0.6f;
    static constexpr float START_DEPTH = 0.5f;

    static constexpr float CLIMB_DURATION = 1.25f;
    static constexpr float CLIMB_INTERVAL = 0.5f;
    static constexpr float CLIMB_RISE = 1.0f;
    static constexpr float SETTLE_DURATION = 1.0f;

    explicit StepNodeMitesAwake(Entities::NodeMites* swarm);
    StepNodeMitesAwake(Entities::NodeMites* swarm,
                       std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member);
    ~StepNodeMitesAwake() override;

    // One member's climb out of the ground under the swarm's node: placed START_DEPTH below the
    // node, up to the node's height + CLIMB_RISE over CLIMB_DURATION after `delay`, then into its
    // parent's origin over SETTLE_DURATION. `climbed` runs once, when the climb ends or is
    // killed; a member destroyed meanwhile ends it silently (callers watch the member).
    static std::shared_ptr<Brasswick::Engine::Tween> Climb(Brasswick::Engine::GameObject& model, const Entities::NodeMites& swarm,
                                                           float delay, std::function<void()> climbed);
    // A new idle loop of one member, kept in the swarm's list (not started).
    static std::shared_ptr<Brasswick::Sound::FmodEventInstance> AddIdleSound(Entities::NodeMites& swarm);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member;
    std::shared_ptr<Brasswick::Engine::Tween> flight;
    bool landed = false;
    // The whole-swarm awakening: set by the last climb's end, which may come after the step.
    bool wholeSwarm = false;
    std::shared_ptr<bool> isComplete = std::make_shared<bool>(false);
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> lastMember;

    void StartWholeSwarm(Entities::NodeMites& swarm);
};

} // namespace Cindral::Dungeon::Timelines
