#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordAshbarad;
}

namespace Cindral::Dungeon::Timelines {

// At the battle's start the lord Ashbarad lights its living pillars and links them to itself;
// done at once. A lord gone by then changes nothing.
class StepNodeVexilLordAshbaradInitPillar : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilLordAshbaradInitPillar(Entities::NodeVexilLordAshbarad* lord);

    Entities::NodeVexilLordAshbarad* GetLord() const { return lord.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilLordAshbarad> lord;
};

} // namespace Cindral::Dungeon::Timelines
