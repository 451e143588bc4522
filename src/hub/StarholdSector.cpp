#include "hub/StarholdSector.h"

#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

Brasswick::Engine::Routine StarholdSector::Init()
{
    return {};
}

bool StarholdSector::IsEnable()
{
    const Brasswick::Engine::GameObject* object = GetGameObject();
    return object && object->ActiveInHierarchy();
}

} // namespace Cindral::Hub
