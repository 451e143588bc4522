#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
class NodeVexilLordAshbarad;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// The lightning between the lord Ashbarad and one destroyed pillar shrinks away; done at once.
// A lord gone by then changes nothing.
class StepNodeVexilLordAshbaradRemovePillar : public Blackbox::Steps::Step {
public:
    StepNodeVexilLordAshbaradRemovePillar(Entities::NodeVexilLordAshbarad* lord, Entities::NodeAshbaradPillar* pillar);

    Entities::NodeVexilLordAshbarad* GetLord() const { return lord.Get(); }
    Entities::NodeAshbaradPillar* GetPillar() const { return pillar; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilLordAshbarad> lord;
    // Only the key of the lord's link: never read through.
    Entities::NodeAshbaradPillar* pillar;
};

} // namespace Cindral::Dungeon::Timelines
