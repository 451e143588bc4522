/*
 * Deactivates the listed objects at each enable, resolving their paths anew through
 * TimelineObjectFields.
 */
#include "scene/TimelineDeactiveObject.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/TimelineObjectFields.h"

namespace Cindral::Scene {

void TimelineDeactiveObject::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Without the key the list keeps what it held; a present key replaces it whole.
    if (fields.Has("objects")) objects = fields.GetStringList("objects");
}

void TimelineDeactiveObject::OnEnable()
{
    for (Brasswick::Engine::GameObject* object : TimelineObjectFields::FindAll(*GetGameObject(), "objects", objects)) {
        object->SetActive(false);
    }
}

} // namespace Cindral::Scene
