#pragma once

#include "data/AttributeContainer.h"
#include "data/EquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {

// Shared base of the kinds that carry an attribute container (the item's own stats, the
// wearer's modifiers); each kind declares its saved field itself.
template <class TData>
class EquipmentBehaviourAttributeList : public EquipmentBehaviour<TData> {
public:
    AttributeContainer attributes;

    AttributeContainer& GetAttributes() { return attributes; }
    const AttributeContainer& GetAttributes() const { return attributes; }

protected:
    // The base, then the attribute cache is rebuilt from the copied list.
    void Initialize() override
    {
        EquipmentBehaviour<TData>::Initialize();
        attributes.CacheData();
    }
};

} // namespace Cindral::Dungeon::Data
