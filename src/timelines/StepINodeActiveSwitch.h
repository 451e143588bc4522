#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// What the show and hide steps share: when the step starts, the unit's scene object is
// activated or deactivated; done at once. A unit gone by then: one error, done the frame after.
class StepINodeActiveSwitch : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    const std::string& GetUnitName() const { return unitName; }

protected:
    StepINodeActiveSwitch(Entities::INode* node, bool active);

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::string unitName;
    bool active;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
