#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
class NodeVexilDeathlessNerrow;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Puts out the weapon glow on the deathless one's model (its material part's DisableWeapon); done at
// once, the glow tweens on. A unit gone, without a renderer or without the part: one error, done
// the frame after.
class StepNodeVexilDeathlessNerrowWeaponDisable : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node);

    Entities::Node* GetUnit() const { return unit.Get(); }
    const std::string& GetUnitName() const { return unitName; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> unit;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
