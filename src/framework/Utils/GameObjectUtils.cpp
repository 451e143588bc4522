/*
 * Forwards destruction to the engine and switches renderers on or off through any component of the
 * same object. The list form goes through the single form, so null entries are skipped.
 */
#include "framework/Utils/GameObjectUtils.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Utils {

void GameObjectUtils::Destroy(Engine::GameObject* obj, bool) { Engine::GameObject::Destroy(obj); }

void GameObjectUtils::Destroy(Engine::Component* obj, bool) { Engine::GameObject::Destroy(obj); }

void GameObjectUtils::SetRendererActive(bool active, Engine::Component* obj)
{
    // A component may be without an object, so both are checked before the renderer lookup.
    if (!obj || !obj->GetGameObject()) return;
    if (auto* renderer = obj->GetGameObject()->GetComponent<Engine::Renderer>()) renderer->SetEnabled(active);
}

void GameObjectUtils::SetRendererActive(bool active, std::span<Engine::Component* const> objs)
{
    for (Engine::Component* obj : objs) SetRendererActive(active, obj);
}

} // namespace Brasswick::Utils
