#pragma once

#include "timelines/StepINodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

// Shows the mark over the unit that the skin-wearers' bleeding hunts; done at once. Without the
// mark: an error or the HUD's warning (see StepINodeBuffable), done the frame after.
class StepINodeBuffableRaggantBleedingTargetShow : public StepINodeBuffable {
public:
    explicit StepINodeBuffableRaggantBleedingTargetShow(Entities::INodeBuffable* nodeBuffable);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
