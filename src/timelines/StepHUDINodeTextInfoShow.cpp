#include "timelines/StepHUDINodeTextInfoShow.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

#include <sstream>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeTextInfoShow::StepHUDINodeTextInfoShow(Entities::INode* node, float duration)
    : node(node), nodeName(Config::NodeName::Of(node)), duration(duration)
{
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine1(std::string text, Brasswick::Engine::Color color)
{
    line1 = std::move(text);
    color1 = color;
    return *this;
}

StepHUDINodeTextInfoShow& StepHUDINodeTextInfoShow::SetLine2(std::string text, Brasswick::Engine::Color color)
{
    line2 = std::move(text);
    color2 = color;
    return *this;
}

void StepHUDINodeTextInfoShow::Start()
{
    std::ostringstream note;
    note << "StepHUDINodeTextInfoShow " << nodeName << " " << duration << " " << line1;
    Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
