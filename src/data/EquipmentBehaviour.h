#pragma once

#include "data/IEquipmentBehaviour.h"

#include <utility>

namespace Cindral::Dungeon::Data {

// Base of every behaviour kind; TData is the class of its saved record. The owning item and the
// skills it builds are run-time state of the copy an item holds, never authored or saved.
template <class TData>
class EquipmentBehaviour : public virtual IEquipmentBehaviour {
public:
    void Initialize(IEquipment* item) override
    {
        equipment = item;
        Initialize();
    }
    // A loaded item gets the same rebuild as a fresh one (its skills, say); the records keep
    // their saved values.
    void Load(IEquipment* item) override
    {
        equipment = item;
        Initialize();
    }
    const std::vector<std::shared_ptr<ISkill>>& GetAdditionalSkills() const override { return additionalsSkills; }
    EquipmentBehaviourData::Type GetDataType() const override { return EquipmentBehaviourData::Type::Of<TData>(); }

    std::vector<std::shared_ptr<ISkill>>& AdditionalsSkills() { return additionalsSkills; }
    void AdditionalsSkills(std::vector<std::shared_ptr<ISkill>> skills) { additionalsSkills = std::move(skills); }
    IEquipment* GetEquipment() const { return equipment; }

    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}

protected:
    // Kinds override it and, as a rule, call the base first.
    virtual void Initialize() { additionalsSkills.clear(); }

    IEquipment* equipment = nullptr;
    std::vector<std::shared_ptr<ISkill>> additionalsSkills;
};

} // namespace Cindral::Dungeon::Data
