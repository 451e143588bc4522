#include "timelines/StepHUDINodeTextInfoShow.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <sstream>

namespace Cindral::Dungeon::Timelines {

namespace {

std::string NameOf(Entities::INode* node)
{
    Entities::Node* component = node ? node->Get() : nullptr;
    return component && component->GetGameObject() ? component->GetGameObject()->Name() : std::string("none");
}

} // namespace

StepHUDINodeTextInfoShow::StepHUDINodeTextInfoShow(Entities::INode* node, float duration)
    : node(node), nodeName(NameOf(node)), duration(duration)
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
