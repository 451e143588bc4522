/*
 * Gives steps about a scene object one shared way to reach it, looked up at the time of use
 * because it may die between construction and start.
 */
#include "blackbox/StepGameObject.h"

#include "blackbox/StepWarnings.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObject::StepGameObject(Brasswick::Engine::GameObject* gameObject) : gameObject(gameObject) {}

Brasswick::Engine::GameObject* StepGameObject::LiveObject() const
{
    Brasswick::Engine::GameObject* object = gameObject.Get();
    if (!object) StepWarnings::Missing(*this, "scene object");
    return object;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
