#pragma once

#include "timelines/StepINodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

// Shows the unit's buff list; done at once. Without the list: one error, done the frame after.
class StepINodeBuffableBuffListShow : public StepINodeBuffable {
public:
    explicit StepINodeBuffableBuffListShow(Entities::INodeBuffable* nodeBuffable);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
