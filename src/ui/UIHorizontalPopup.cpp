/*
 * Creates a horizontal popup in two steps: the shared builder makes the named object under the
 * parent, then the component is added to it.
 */
#include "ui/UIHorizontalPopup.h"

#include "platform/scene/GameObject.h"
#include "ui/UIPopupBuilder.h"

namespace Cindral::Dungeon::UI {

UIHorizontalPopup* UIHorizontalPopup::Create(Brasswick::Engine::Transform& parent, glm::vec3 worldPosition)
{
    Brasswick::Engine::GameObject& object = BuildPopupObject(parent, worldPosition, kObjectName, false);
    return object.AddComponent<UIHorizontalPopup>();
}

} // namespace Cindral::Dungeon::UI
