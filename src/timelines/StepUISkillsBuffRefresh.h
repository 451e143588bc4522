#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Fills the buff list beside the skill bar for the unit; done at once. The unit is kept by its
// node and its name taken when the step is queued: a unit gone by the time the step plays is
// skipped.
class StepUISkillsBuffRefresh : public StepUIElement {
public:
    explicit StepUISkillsBuffRefresh(Entities::INode* node);
    // The unit's node while it lives.
    Entities::Node* GetNode() const { return node.Get(); }
    const std::string& GetUnitName() const { return unitName; }

protected:
    void Start() override;

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    std::string unitName;
};

} // namespace Cindral::Dungeon::Timelines
