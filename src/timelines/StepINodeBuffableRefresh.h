#pragma once

#include "timelines/StepINodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

// Brings the unit's buff icons and world objects up to date; done at once. A unit without buff
// marks shows nothing.
class StepINodeBuffableRefresh : public StepINodeBuffable {
public:
    explicit StepINodeBuffableRefresh(Entities::INodeBuffable* nodeBuffable);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
