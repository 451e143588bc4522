#pragma once

#include "blackbox/BlackboxText.h"
#include "blackbox/GameEffect.h"
#include "data/IEquipment.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The base of the effects on the saved state of one behaviour of an item.
template <class Behaviour>
class GameEffectIEquipmentBehaviour : public GameEffect {
public:
    GameEffectIEquipmentBehaviour(std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Behaviour> behaviour)
        : equipment(std::move(equipment)),
          behaviour(std::move(behaviour))
    {
    }

    // The item's saved record of that class, or null (also without an item).
    template <class Record>
    std::shared_ptr<Record> GetData() const
    {
        return equipment ? equipment->template GetData<Record>() : nullptr;
    }

protected:
    // The record, or a GameEffectError naming the item or the record missing.
    template <class Record>
    Record& RequireData() const
    {
        Require(equipment, "equipment");
        return Require(GetData<Record>(), BlackboxText::TypeName(typeid(Record)));
    }

    std::shared_ptr<Data::IEquipment> equipment;
    std::shared_ptr<Behaviour> behaviour;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
