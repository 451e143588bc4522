/*
 * Reads the container's path from content, resolves it on waking, and moves added icons under
 * whatever Container returns at that moment.
 */
#include "ui/hud/HUDBuffList.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDBuffIcon.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDBuffList::LoadFields(const FieldReader& fields) { containerPath = fields.GetString("container", containerPath); }

void HUDBuffList::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", containerPath);
}

void HUDBuffList::Awake()
{
    container = ChildPath::FindObject(*GetGameObject(), containerPath);
    if (!container) {
        Log::Warning("[HUDBuffList] '" + GetGameObject()->Name() + "' has no container: icons go under the list itself");
    }
}

// Tested at each call: if the path found nothing, or the reference has gone empty since, the
// list's own object stands in, so Add has a parent either way.
GameObject* HUDBuffList::Container() const
{
    GameObject* held = container.Get();
    return held ? held : GetGameObject();
}

void HUDBuffList::Show() { GetGameObject()->SetActive(true); }

void HUDBuffList::Hide() { GetGameObject()->SetActive(false); }

void HUDBuffList::Add(HUDBuffIcon* icon)
{
    if (!icon) return;
    GameObject* object = icon->GetGameObject();
    object->SetParent(Container(), false);
    // Local values are relative to the parent, so they are set after the move.
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    object->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

} // namespace Cindral::Dungeon::UI
