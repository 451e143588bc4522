#pragma once

#include "data/AttributeContainer.h"
#include "platform/content/ContentAsset.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class IAttributeConstraint;

// A skill asset (content). Here: its own attributes (the stock it consumes, whether it breaks or
// repairs its item...) and the constraints its values are read with; its behaviours come with
// the skill work.
class Skill : public Brasswick::Engine::ContentAsset {
public:
    Skill();
    ~Skill() override;

    AttributeContainer attributes;
    std::vector<std::shared_ptr<IAttributeConstraint>> constraints;

    std::string_view TypeName() const override { return "Skill"; }
    // "attributes" and "constraints" after the asset's own.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
