#include "timelines/StepINodeAnimateStateFactory.h"

#include "entities/NodeMites.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepNodeMitesAnimateState.h"

namespace Cindral::Dungeon::Timelines {

StepINodeAnimateStateFactory::StepINodeAnimateStateFactory(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger,
                                                           bool instant)
    : node(node), trigger(trigger), instant(instant)
{
}

std::shared_ptr<Blackbox::Steps::IStep> StepINodeAnimateStateFactory::GetStep()
{
    if (auto* mites = dynamic_cast<Entities::NodeMites*>(node)) {
        return std::make_shared<StepNodeMitesAnimateState>(mites, trigger, instant, nullptr);
    }
    return std::make_shared<StepINodeAnimateState>(node, trigger, instant);
}

} // namespace Cindral::Dungeon::Timelines
