/*
 * Keeps the objects a constraint watches and tests their active state. LoadFields stores only
 * paths; Resolve must run before AllActive has anything to test.
 */
#include "ui/UIConstraintGameObjects.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIObjectPath.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void UIConstraintGameObjects::LoadFields(const Engine::FieldReader& fields)
{
    if (fields.Has("gameObjects")) paths = fields.GetStringList("gameObjects");
}

void UIConstraintGameObjects::Resolve(const Engine::GameObject& owner, const Engine::FieldReader* fields)
{
    // Cleared first, as Resolve can run more than once and would otherwise list objects twice.
    gameObjects.clear();
    for (const std::string& path : paths) {
        Engine::GameObject* found = Engine::UIObjectPath::Find(owner, path);
        if (!found && fields) fields->Fail("gameObjects", "no object '" + path + "' in the scene");
        if (found) gameObjects.emplace_back(found);
    }
}

bool UIConstraintGameObjects::AllActive(bool active) const
{
    for (const auto& handle : gameObjects) {
        const Engine::GameObject* object = handle.Get();
        // A destroyed object is passed over: with one gone and the other active, AllActive(true)
        // still holds.
        if (object && object->ActiveInHierarchy() != active) return false;
    }
    return true;
}

} // namespace Cindral::Dungeon::UI
