#include "timelines/StepNodeMitesAnimateState.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodeMites.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepNodeMitesAnimateState::StepNodeMitesAnimateState(Entities::NodeMites* mites, Entities::NodeConfig::TRIGGER trigger,
                                                     bool instant, Brasswick::Engine::GameObject* member)
    : note("StepNodeMitesAnimateState " + Config::NodeName::Of(mites) + " " + Entities::NodeConfig::ToString(trigger) + " " +
           (member ? member->Name() : std::string("(all)")))
{
    SetInstant(instant);
}

void StepNodeMitesAnimateState::Start()
{
    Blackbox::StandInCalls::Note(note);
}

} // namespace Cindral::Dungeon::Timelines
