#include "framework/Utils/GameObjectUtils.h"

#include "platform/scene/GameObject.h"

namespace Brasswick::Utils {

void GameObjectUtils::Destroy(Engine::GameObject* obj, bool) { Engine::GameObject::Destroy(obj); }

void GameObjectUtils::Destroy(Engine::Component* obj, bool) { Engine::GameObject::Destroy(obj); }

} // namespace Brasswick::Utils
