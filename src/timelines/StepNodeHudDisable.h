#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Timelines {

// Hides every world-HUD element of the unit for good (NodeHUD::Disable); done at once. A unit
// gone or without a world HUD: one error, done the frame after.
class StepNodeHudDisable : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    explicit StepNodeHudDisable(Entities::Node* node);

    const std::string& GetUnitName() const { return unitName; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
