#pragma once

#include "timelines/StepINodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

// Shows the unit's buff list; done at once. Without the list: an error or the HUD's warning (see
// StepINodeBuffable), done the frame after.
class StepINodeBuffableBuffListShow : public StepINodeBuffable {
public:
    explicit StepINodeBuffableBuffListShow(Entities::INodeBuffable* nodeBuffable);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
