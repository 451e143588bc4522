#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Dungeon::Entities {
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// What the weapon-off steps share: when the step starts, the weapon glow on the unit's model is
// put out through its material part; done at once, the glow tweens on. A unit gone, without a
// renderer or without the part: one error, done the frame after.
class StepNodeWeaponDisable : public Blackbox::Steps::Step {
public:
    Entities::Node* GetUnit() const { return unit.Get(); }
    const std::string& GetUnitName() const { return unitName; }

protected:
    StepNodeWeaponDisable(Entities::Node* unit, std::string unitName);

    // Puts the glow out through the unit's own material part; false when the renderer has none.
    virtual bool DisableWeapon(Brasswick::Rendering::NodeRenderer3D& renderer) = 0;

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> unit;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
