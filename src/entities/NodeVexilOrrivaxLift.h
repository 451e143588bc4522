#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeVexilOrrivaxLiftStep;

// A lift of the star-god's room: it rises into place and carries up to three steps that scroll
// while it is active. Lowered, it stands at `baseYPosition`; raised, at the room's height 0.
// Nothing of it is saved: the boss's lift step rebuilds it after a restore.
// Scene fields: "baseYPosition" (world height when lowered), "step1", "step2", "step3" (paths of
// children holding a NodeVexilOrrivaxLiftStep; each may be left out).
class NodeVexilOrrivaxLift : public Brasswick::Engine::Component {
public:
    // World units per second, of the rise and of the steps.
    static constexpr float SPEED = 30.0f;

    float baseYPosition = 0.0f;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLiftStep> step1;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLiftStep> step2;
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLiftStep> step3;

    // Raises the lift and starts its steps: at once when instant, else after a linear rise of
    // its height to 0 at SPEED. Nothing when already active.
    void Activate(bool instant);
    // Tells its steps to stop at their top; when instant the lift also drops to its base
    // height, otherwise it stays where it is. Nothing when already inactive.
    void Deactivate(bool instant);
    // step1, step2, step3 in that order, leaving out empty ones.
    std::vector<NodeVexilOrrivaxLiftStep*> GetSteps() const;
    // Unset until its first activation or deactivation.
    std::optional<bool> IsActive() const { return isActive; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::optional<bool> isActive;
    std::string stepPaths[3];
};

} // namespace Cindral::Dungeon::Entities
