#pragma once

#include "data/AttributeContainer.h"
#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

// The attribute modifiers a skill gives its owner (added by the owner's initialisation).
class SkillBehaviourOwnerAttributeModifier : public SkillBehaviour {
public:
    AttributeContainer attributes;

    AttributeContainer& GetAttributes() { return attributes; }

    // "attributes".
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The per-kind cache, rebuilt for this copy.
    void InitializeKind() override { attributes.CacheData(); }
};

} // namespace Cindral::Dungeon::Data
