#pragma once

#include "blackbox/IStepFactory.h"
#include "blackbox/Step.h"
#include "entities/NodeConfig.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// The animation trigger step of a unit, chosen when it is appended: for the swarm, the
// swarm's step over all its member models; for any other unit, StepINodeAnimateState.
class StepINodeAnimateStateFactory : public Blackbox::Steps::Step, public Blackbox::Steps::IStepFactory {
public:
    StepINodeAnimateStateFactory(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger, bool instant);

    std::shared_ptr<Blackbox::Steps::IStep> GetStep() override;

    Entities::INode* GetNode() const { return node; }
    Entities::NodeConfig::TRIGGER GetTrigger() const { return trigger; }
    bool IsInstant() const { return instant; }

protected:
    // Never played: the timeline plays what GetStep builds.
    void Start() override {}
    void End() override {}

private:
    Entities::INode* node;
    Entities::NodeConfig::TRIGGER trigger;
    bool instant;
};

} // namespace Cindral::Dungeon::Timelines
