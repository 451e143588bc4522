#pragma once

#include "timelines/StepINodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

// Hides the unit's bleeding-target mark; done at once. Without the mark: an error or the HUD's
// warning (see StepINodeBuffable), done the frame after.
class StepINodeBuffableRaggantBleedingTargetHide : public StepINodeBuffable {
public:
    explicit StepINodeBuffableRaggantBleedingTargetHide(Entities::INodeBuffable* nodeBuffable);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
