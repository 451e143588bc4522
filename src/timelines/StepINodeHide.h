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

// Deactivates the unit's scene object; done at once. A unit gone by then: one error, done the frame
// after.
class StepINodeHide : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    explicit StepINodeHide(Entities::INode* node);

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
