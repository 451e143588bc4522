#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Timelines {

// Lights the generator's model: idle effect, light and glow. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeGeneratorEnable : public StepUnitNoted {
public:
    explicit StepNodeGeneratorEnable(Entities::NodeGenerator* node);

    Entities::NodeGenerator* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeGenerator* node;
};

} // namespace Cindral::Dungeon::Timelines
