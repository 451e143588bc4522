#pragma once

#include "data/EquipmentBehaviourContainer.h"
#include "data/EquipmentData.h"
#include "data/IAttributable.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Data {

class Equipment;
class EquipmentBehaviourTag;
class IEquipmentInfo;
class ISkillable;

// A run-time equipment item made from an equipment asset: copies of the asset's behaviours, one
// saved record per behaviour, the uses of the current turn and a usability check. Lookups of a
// behaviour or record take exactly the asked class; removals take subclasses too.
class IEquipment : public virtual IAttributable, public Brasswick::Engine::Serializable {
public:
    IEquipment() = default;
    // A copy is another item, with a handle of its own.
    IEquipment(const IEquipment& other) : IAttributable(other), Brasswick::Engine::Serializable(other) {}
    IEquipment& operator=(const IEquipment&) { return *this; }

    // Lives exactly as long as this item: widgets that show it keep it weakly.
    std::weak_ptr<IEquipment* const> GetHandle() const { return handle; }
    // The asset it was made from.
    virtual std::shared_ptr<Equipment> GetRefEquipment() const = 0;
    // Its behaviours are the shared preview copies.
    virtual bool UseCache() const = 0;
    // Re-attaches a loaded item to its owner: fresh behaviour copies, saved records kept.
    virtual void Load(ISkillable* owner) = 0;
    // Attaches a fresh item to its owner and resets every record.
    virtual void Initialize(ISkillable* owner) = 0;
    virtual ISkillable* GetSkillable() const = 0;
    // The owner as a grid unit; null for a hub record or a preview.
    virtual Entities::INodeSkillable* GetNodeSkillable() const = 0;
    virtual int GetRemainingUseInTurn() const = 0;
    // Uses allowed per turn; the largest int when unlimited.
    virtual int GetLimitUseInTurn() const = 0;

    virtual std::shared_ptr<IEquipmentBehaviour> Get(const std::type_info& kind) const = 0;
    template <class T>
    std::shared_ptr<T> Get() const
    {
        return std::dynamic_pointer_cast<T>(Get(typeid(T)));
    }
    virtual EquipmentBehaviourContainer& GetBehaviours() = 0;
    virtual const EquipmentBehaviourContainer& GetBehaviours() const = 0;
    // Never null: an untagged item answers a new empty tag.
    virtual std::shared_ptr<EquipmentBehaviourTag> GetBehaviourTag() const = 0;
    virtual IEquipmentInfo& GetInfo() = 0;
    virtual EquipmentData& GetDefaultData() = 0;
    virtual const EquipmentData& GetDefaultData() const = 0;
    template <class T>
    std::shared_ptr<T> GetData() const
    {
        return GetDefaultData().template GetData<T>();
    }
    // Every behaviour's skills, lazily.
    EquipmentBehaviourContainer::SkillWalk GetAdditionalSkills() const { return GetBehaviours().GetAdditionalSkills(); }
    template <class T>
    void RemoveBehaviour()
    {
        GetBehaviours().template Remove<T>();
    }
    template <class T>
    void RemoveBehaviourData()
    {
        GetDefaultData().template RemoveData<T>();
    }

private:
    std::shared_ptr<IEquipment* const> handle = std::make_shared<IEquipment* const>(this);
};

template <class T>
std::shared_ptr<T> EquipmentBehaviourData::GetBehaviour() const
{
    return equipment ? equipment->Get<T>() : nullptr;
}

} // namespace Cindral::Dungeon::Data
