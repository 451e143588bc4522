#include "timelines/StepHUDINodeAimTarget.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeAimTarget::StepHUDINodeAimTarget(Entities::INode* node, const glm::vec3& source, const glm::vec3& destination,
                                             float offset, std::string material)
    : node(node), nodeName(Config::NodeName::Of(node)), source(source), destination(destination), offset(offset),
      material(std::move(material))
{
    SetInstant();
}

void StepHUDINodeAimTarget::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepHUDINodeAimTarget " + nodeName);
}

} // namespace Cindral::Dungeon::Timelines
