#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Timelines {

// Plays the generator's explosion. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeGeneratorDestroy : public StepUnitNoted {
public:
    explicit StepNodeGeneratorDestroy(Entities::NodeGenerator* node);

    Entities::NodeGenerator* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeGenerator* node;
};

} // namespace Cindral::Dungeon::Timelines
