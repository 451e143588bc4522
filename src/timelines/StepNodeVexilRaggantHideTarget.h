#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class INode;
class NodeVexilRaggant;
}

namespace Cindral::Dungeon::Timelines {

// Fades out the attack line of a skin-wearer (NodeVexilRaggant::HideVfxTarget) when it starts;
// done at once. Nothing for another kind or a unit gone by then.
class StepNodeVexilRaggantHideTarget
    : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::NodeVexilRaggant>> {
public:
    explicit StepNodeVexilRaggantHideTarget(Entities::INode* unit);

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
