#pragma once

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Entities {

// What a destroyable map object that is no unit answers of its body: no random damage or armour
// at its set-up, neither metal nor blood, never revived nor despawned; dying, reviving and the
// revive countdown change nothing. Its life, name, hit points and death belong to the object.
class MapObjectDestroyableAnswer : public virtual INodeDestroyable {
public:
    int GetRandomHpDamageWhenInit() const override { return 0; }
    int GetArmorWhenInit() override { return 0; }
    EntityControllableDataBase::ARMOR_TYPE GetArmorTypeWhenInit() const override
    {
        return EntityControllableDataBase::ARMOR_TYPE::RANDOM_SINGLE;
    }
    bool IsReviveable() const override { return false; }
    bool IsMetalic() const override { return false; }
    bool HasBlood() const override { return false; }
    int GetRevivedTimes() const override { return 0; }
    int GetReviveCountdown() const override { return 0; }
    void SetReviveCountdown(int /*value*/) override {}
    void Revive() override {}
    void Die() override {}
    bool CanDespawn() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
