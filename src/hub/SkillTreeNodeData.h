#pragma once

#include "hub/SLOT.h"
#include "platform/serialization/Serializable.h"

namespace Cindral::Hub {

// A commander's progress on one node of a skill-tree branch, kept in the commander's record.
class SkillTreeNodeData : public Brasswick::Engine::Serializable {
public:
    // 0: not bought. The hub buys a node once, so 1 once bought.
    int pointSpent = 0;
    // The slot picked on an equipment node; NONE until then.
    SLOT chosenSlot = SLOT::NONE;

    // "pointSpent" and "chosenSlot"; a negative count or a value outside the slots fails the read.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
