#include "timelines/StepHUDINodeDestroyableHealthHide.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthHide::StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit) : unit(unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    unitName = node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none");
    SetInstant();
}

void StepHUDINodeDestroyableHealthHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDINodeDestroyableHealthHide " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
