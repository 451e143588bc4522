/*
 * Turns a request for an animation trigger into the step that plays it. The kind of unit is tested
 * when GetStep runs, not in the constructor, and each call builds a new step.
 */
#include "timelines/StepINodeAnimateStateFactory.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeMites.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepNodeMitesAnimateState.h"

#include <typeinfo>

namespace Cindral::Dungeon::Timelines {

StepINodeAnimateStateFactory::StepINodeAnimateStateFactory(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger,
                                                           bool instant)
    : node(node),
      handle(node ? node->Get() : nullptr),
      trigger(trigger),
      instant(instant)
{
}

Entities::INode* StepINodeAnimateStateFactory::GetNode() const
{
    // The raw pointer is never dereferenced here: the handle, taken from the same unit at
    // construction, decides whether it may still be handed out.
    return handle ? node : nullptr;
}

std::string StepINodeAnimateStateFactory::ToString() const
{
    return Blackbox::BlackboxText::TypeName(typeid(*this)) + " trigger: " + Entities::NodeConfig::ToString(trigger) +
           "\ncreator:" + creator;
}

std::shared_ptr<Blackbox::Steps::IStep> StepINodeAnimateStateFactory::GetStep()
{
    // A unit gone since is handed on as none: the step then reports it and lets the lane go on.
    Entities::INode* unit = GetNode();
    std::shared_ptr<Blackbox::Steps::IStep> step;
    // A dynamic_cast of null yields null, so a unit that is gone takes the else branch and gets
    // the single-unit step.
    if (auto* mites = dynamic_cast<Entities::NodeMites*>(unit)) {
        step = std::make_shared<StepNodeMitesAnimateState>(mites, trigger, instant, nullptr);
    } else {
        step = std::make_shared<StepINodeAnimateState>(unit, trigger, instant);
    }
    // An empty creator is not passed on, so the step keeps whatever it has by itself.
    if (!creator.empty()) step->CreateBy(creator);
    return step;
}

} // namespace Cindral::Dungeon::Timelines
