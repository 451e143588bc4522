#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Timelines {

// Puts the generator's model out: idle effect stopped, light and glow faded. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeGeneratorDisable : public StepUnitNoted {
public:
    explicit StepNodeGeneratorDisable(Entities::NodeGenerator* node);

    Entities::NodeGenerator* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeGenerator* node;
};

} // namespace Cindral::Dungeon::Timelines
