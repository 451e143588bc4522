#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Data {

class IEquipment;

// Base of the saved records of equipment behaviours: one per behaviour of an item, holding what
// changes in play (stock, broken flag, spirit level...). The owning item is run-time only.
class EquipmentBehaviourData : public Brasswick::Engine::Serializable {
public:
    // A record class, as a behaviour names it: its type and how to make a default record.
    struct Type {
        const std::type_info* type = nullptr;
        std::shared_ptr<EquipmentBehaviourData> (*create)() = nullptr;

        template <class T>
        static Type Of()
        {
            return {&typeid(T), []() -> std::shared_ptr<EquipmentBehaviourData> { return std::make_shared<T>(); }};
        }
    };

    // Not saved: set by Initialize and Load.
    IEquipment* equipment = nullptr;

    // Store the item, then run the record's own start (Initialize) or nothing (Load).
    void Initialize(IEquipment* item);
    void Load(IEquipment* item);

    // The item's behaviour of exactly class T, or null (also without an item).
    template <class T>
    std::shared_ptr<T> GetBehaviour() const;

    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}

protected:
    // The record's start value when its item is made or initialised again.
    virtual void Initialize() {}
    // Loading keeps the saved values.
    virtual void Load() {}
};

} // namespace Cindral::Dungeon::Data
