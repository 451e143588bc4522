/*
 * Loads a list of child paths from the scene fields and destroys the objects they lead to in
 * Awake, so the fields must be loaded before Awake runs.
 */
#include "hub/UIDebugAction.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIDebugAction::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Each load replaces the whole list.
    gameObjectsToDestroy = fields.GetStringList("gameObjectsToDestroy");
    test = fields.GetBool("test", false);
}

void UIDebugAction::Awake()
{
    for (const std::string& path : gameObjectsToDestroy) {
        if (Brasswick::Engine::GameObject* object = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), path)) {
            Brasswick::Engine::GameObject::Destroy(object);
        }
    }
}

} // namespace Cindral::Hub
