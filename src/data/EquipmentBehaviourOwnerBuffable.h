#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourOwnerBuffableData.h"
#include "data/IndexedWalk.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;

// Buffs the item gives its wearer when the wearer is initialised.
class EquipmentBehaviourOwnerBuffable : public EquipmentBehaviour<EquipmentBehaviourOwnerBuffableData> {
public:
    std::vector<std::shared_ptr<Buff>> buffs;

    EquipmentBehaviourOwnerBuffable();
    ~EquipmentBehaviourOwnerBuffable() override;

    // The buffs in order, lazily.
    auto GetBuffs() const
    {
        return WalkOldestFirst(buffs, [](const std::shared_ptr<Buff>& buff) { return buff; });
    }
    // The first buff that is a T (subclasses count), or null.
    template <class T>
    std::shared_ptr<T> GetBuff() const
    {
        for (const auto& buff : buffs) {
            if (auto typed = std::dynamic_pointer_cast<T>(buff)) return typed;
        }
        return nullptr;
    }

    // "buffs", none of them missing.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
