#pragma once

#include "entities/EntityControllableDataBase.h"
#include "entities/INodeAttributable.h"
#include "entities/INodeLumivellable.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
}
namespace Cindral::Dungeon::Blackbox::Tasks {
class ITaskINodeDestroyable;
}

namespace Cindral::Dungeon::Entities {

class EntityLife;

// An entity that can be damaged and killed.
class INodeDestroyable : public virtual INodeLumivellable, public virtual INodeAttributable {
public:
    // The localised display name.
    virtual std::string GetName() const = 0;
    // Its health and armour pools; null for an entity without life, which counts as dead.
    virtual EntityLife* GetLife() = 0;
    virtual int GetRandomHpDamageWhenInit() const = 0;
    virtual int GetArmorWhenInit() = 0;
    virtual EntityControllableDataBase::ARMOR_TYPE GetArmorTypeWhenInit() const = 0;
    virtual bool IsDestroyable() const = 0;
    virtual bool IsReviveable() const = 0;
    virtual bool IsMetalic() const = 0;
    virtual bool HasBlood() const = 0;
    virtual int GetRevivedTimes() const = 0;
    // Turns left before revival.
    virtual int GetReviveCountdown() const = 0;
    virtual void SetReviveCountdown(int value) = 0;
    virtual void Revive() = 0;
    virtual void Die() = 0;
    virtual bool CanDespawn() const = 0;
    virtual std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const = 0;
    virtual Brasswick::Engine::GameObject* GetDefaultHitPoint() const = 0;
    // Null: nothing runs when it disintegrates.
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() = 0;
    virtual std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() = 0;
    virtual std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() = 0;
};

} // namespace Cindral::Dungeon::Entities
