/*
 * Activates the listed objects at each enable, resolving their paths anew through
 * TimelineObjectFields.
 */
#include "scene/TimelineActiveObject.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/TimelineObjectFields.h"

namespace Cindral::Scene {

void TimelineActiveObject::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Without the key the list keeps what it held, here and on later loads.
    if (fields.Has("objects")) objects = fields.GetStringList("objects");
}

void TimelineActiveObject::OnEnable()
{
    for (Brasswick::Engine::GameObject* object : TimelineObjectFields::FindAll(*GetGameObject(), "objects", objects)) {
        object->SetActive(true);
    }
}

} // namespace Cindral::Scene
