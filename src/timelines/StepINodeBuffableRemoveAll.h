#pragma once

#include "timelines/StepINodeBuffable.h"

namespace Cindral::Dungeon::Timelines {

// Takes every buff mark off the unit; done at once. A unit without buff marks shows nothing.
class StepINodeBuffableRemoveAll : public StepINodeBuffable {
public:
    explicit StepINodeBuffableRemoveAll(Entities::INodeBuffable* nodeBuffable);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
