#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourOwnerPlayerBuffableData.h"
#include "data/IndexedWalk.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;

// Side-wide buffs the item gives its wearer's side when the wearer is initialised. Here: held as
// plain buffs; narrowed to the side-wide kind once that kind exists.
class EquipmentBehaviourOwnerPlayerBuffable : public EquipmentBehaviour<EquipmentBehaviourOwnerPlayerBuffableData> {
public:
    std::vector<std::shared_ptr<Buff>> buffs;

    EquipmentBehaviourOwnerPlayerBuffable();
    ~EquipmentBehaviourOwnerPlayerBuffable() override;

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
