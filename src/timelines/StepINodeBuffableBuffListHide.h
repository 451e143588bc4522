#pragma once

#include "timelines/StepINodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

// Hides the unit's buff list; done at once. Without the list: an error or the HUD's warning (see
// StepINodeBuffable), done the frame after.
class StepINodeBuffableBuffListHide : public StepINodeBuffable {
public:
    explicit StepINodeBuffableBuffListHide(Entities::INodeBuffable* nodeBuffable);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
