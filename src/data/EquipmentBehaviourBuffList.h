#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/IndexedWalk.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

// Shared base of the kinds that carry a list of buffs of class TBuff (for the wearer, for its
// side); each kind declares its saved field itself.
template <class TData, class TBuff>
class EquipmentBehaviourBuffList : public EquipmentBehaviour<TData> {
public:
    std::vector<std::shared_ptr<TBuff>> buffs;

    // The buffs in order, lazily.
    auto GetBuffs() const
    {
        return WalkOldestFirst(buffs, [](const std::shared_ptr<TBuff>& buff) { return buff; });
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
};

} // namespace Cindral::Dungeon::Data
