/*
 * Answers whether an entry is dead or active by asking which capability interfaces it has, so
 * callers can pass entries of any kind. The INode overloads cast the entry itself, while the Node
 * overload looks for a unit component on the same game object. Null is neither dead nor inactive:
 * Dead gives false, and NotDead and both Active overloads give true.
 */
#include "helpers/SearchAllConstraints.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "helpers/SearchCast.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Config {

using namespace Dungeon::Entities;

bool SearchAllConstraints::Dead(INode* entry)
{
    auto* destroyable = SearchCast<INodeDestroyable>(entry);
    return destroyable && SearchINodeDestroyableConstraints::Dead(destroyable);
}

bool SearchAllConstraints::NotDead(INode* entry)
{
    return !Dead(entry);
}

bool SearchAllConstraints::Active(INode* entry)
{
    // The unit flag is asked first, so an entry that is both a unit and an interactive object
    // answers as a unit.
    if (auto* unit = SearchCast<INodeControllable>(entry)) return unit->IsActive();
    if (auto* object = SearchCast<INodeInteractive>(entry)) return object->IsActive();
    return true;
}

bool SearchAllConstraints::Active(Node* node)
{
    const Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    const auto* unit = object ? object->GetComponent<INodeControllable>() : nullptr;
    return unit ? unit->IsActive() : true;
}

} // namespace Cindral::Config
