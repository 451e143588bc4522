#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {

// One step of a star-god lift, a child of its lift: while active it scrolls up its run at the
// lift's speed and wraps back to the bottom, like an escalator; a pending stop parks it out of
// sight below the room the next time it passes the top.
// Scene fields: "startLocalPosition", "endLocalPosition" ([x, y, z] in the parent's space; only
// the heights count, the end must lie above the start).
class NodeVexilOrrivaxLiftStep : public Brasswick::Engine::Component {
public:
    // The local height of a parked step.
    static constexpr float PARKED_HEIGHT = -100.0f;

    glm::vec3 startLocalPosition{0.0f};
    glm::vec3 endLocalPosition{0.0f};
    // Scrolling.
    bool isActive = false;
    // To stop at the top of its run.
    bool needDeactive = false;

    void Activate() { isActive = true; }
    void Deactivate() { needDeactive = true; }

    // Whether its end lies above its start; a step without a run never scrolls.
    bool HasRun() const { return endLocalPosition.y > startLocalPosition.y; }
    // One frame of scrolling over `deltaTime` seconds: up at the lift's speed, back into its run
    // past the top, parked there when a stop is pending. Nothing while inactive.
    void Scroll(float deltaTime);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    // A step without a run is logged with its scene path and parked for good.
    void Awake() override;
    void Update() override;
};

} // namespace Cindral::Dungeon::Entities
