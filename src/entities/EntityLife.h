#pragma once

#include <cstdint>

namespace Brasswick::Engine {
class Archive;
}
namespace Cindral::Dungeon::Data {
class IAttributable;
}

namespace Cindral::Dungeon::Entities {

// The life record of a unit or destroyable: health, energy armour and physical armour, each a
// current value clamped to [0, effective maximum]. The effective maximum is the owner's maximum
// attribute after modifiers (the swarm's health: four members' worth). A record with no bound
// owner clamps to its stored maxima.
class EntityLife {
public:
    enum class TYPE : std::int32_t { HEALTH = 0, ARMOR_ENERGETIC = 1, ARMOR_PHYSICAL = 2 };

    EntityLife() = default;
    EntityLife(int hpMax, int armorEnergeticMax, int armorPhysicalMax)
        : hpMax(hpMax), armorEnergeticMax(armorEnergeticMax), armorPhysicalMax(armorPhysicalMax)
    {
    }

    // Binds the owner and adds its three maximum attributes from the stored maxima, in the
    // order health, energy armour, physical armour.
    void Init(Data::IAttributable* owner);

    // A type that is no pool gives 0 and changes nothing.
    int Get(TYPE type) const;
    int GetMax(TYPE type) const;
    int GetRawMax(TYPE type) const;
    // Current over stored maximum, times 100; 0 when the stored maximum is 0.
    float GetPercent(TYPE type) const;
    void Set(TYPE type, int value);
    void Add(TYPE type, int delta);
    void Decrease(TYPE type, int value);
    // Sets the base of the pool's maximum attribute (created when missing) to the value raised
    // to 0, stores the effective maximum read then, and cuts the current value to it.
    void SetMax(TYPE type, int value);

    Data::IAttributable* GetAttributable() const { return attributable; }

    // The six values are saved; the owner is bound again after loading.
    void Serialize(Brasswick::Engine::Archive& archive);

    int hpMax = 0;
    int hp = 0;
    int armorEnergeticMax = 0;
    int armorEnergetic = 0;
    int armorPhysicalMax = 0;
    int armorPhysical = 0;

private:
    int* Current(TYPE type);
    const int* Current(TYPE type) const;
    int* StoredMax(TYPE type);
    const int* StoredMax(TYPE type) const;
    // The swarm's rule, or null when the owner is not exactly the swarm node.
    bool SwarmHealthMax(int& out) const;

    Data::IAttributable* attributable = nullptr;
};

} // namespace Cindral::Dungeon::Entities
