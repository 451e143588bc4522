/*
 * Binds a buff to an object that is refreshed and switched on by Show and destroyed by Hide.
 * Initialize belongs before Show, because Refresh overrides may read the buff.
 */
#include "ui/hud/WorldBuffObject.h"

#include "data/Buff.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace Cindral::Dungeon::UI {

void WorldBuffObject::Initialize(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> held)
{
    owner = unit;
    buff = std::move(held);
}

void WorldBuffObject::Show()
{
    Refresh();
    GetGameObject()->SetActive(true);
}

void WorldBuffObject::Hide() { Brasswick::Engine::GameObject::Destroy(GetGameObject()); }

} // namespace Cindral::Dungeon::UI
