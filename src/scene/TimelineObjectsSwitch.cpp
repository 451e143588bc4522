/*
 * Looks up the listed paths anew at each enable and gives the objects found the one active state
 * that the derived class fixed through the constructor.
 */
#include "scene/TimelineObjectsSwitch.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/TimelineObjectFields.h"

namespace Cindral::Scene {

void TimelineObjectsSwitch::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    if (fields.Has("objects")) objects = fields.GetStringList("objects");
}

void TimelineObjectsSwitch::OnEnable()
{
    for (Brasswick::Engine::GameObject* object : TimelineObjectFields::FindAll(*GetGameObject(), "objects", objects)) {
        object->SetActive(value);
    }
}

} // namespace Cindral::Scene
