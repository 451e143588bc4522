#include "timelines/StepHUDINodeDestroyableHealthShow.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <sstream>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthShow::StepHUDINodeDestroyableHealthShow(Entities::INodeDestroyable* unit, float time)
    : unit(unit), time(time)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    unitName = node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none");
    SetInstant();
}

void StepHUDINodeDestroyableHealthShow::Start()
{
    std::ostringstream note;
    note << "StepHUDINodeDestroyableHealthShow " << unitName << " " << time;
    Blackbox::StandInCalls::Note(note.str());
}

} // namespace Cindral::Dungeon::Timelines
