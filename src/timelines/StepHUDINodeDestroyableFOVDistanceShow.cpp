#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

#include <sstream>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableFOVDistanceShow::StepHUDINodeDestroyableFOVDistanceShow(Entities::INodeDestroyable* node,
                                                                               float distance, bool inFov,
                                                                               std::vector<Data::ISkill*> skills)
    : node(node), nodeName(Config::NodeName::Of(static_cast<Entities::INode*>(node))), distance(distance), inFov(inFov),
      skills(std::move(skills))
{
    SetInstant();
}

void StepHUDINodeDestroyableFOVDistanceShow::Start()
{
    std::ostringstream note;
    note << "StepHUDINodeDestroyableFOVDistanceShow " << nodeName << " " << distance << " " << skills.size();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
