#pragma once

#include "data/AttributeContainer.h"
#include "platform/content/ContentAsset.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class IAttributeConstraint;
class SkillBehaviourTag;
class SkillBehaviourType;

// A skill asset (content). Here: its tags and kinds of use, its own attributes (the stock it
// consumes, whether it breaks or repairs its item...) and the constraints its values are read
// with; its other behaviours come with the skill work.
class Skill : public Brasswick::Engine::ContentAsset {
public:
    Skill();
    ~Skill() override;

    // Either may be absent: no tag, no kind.
    std::shared_ptr<SkillBehaviourTag> tag;
    std::shared_ptr<SkillBehaviourType> type;
    AttributeContainer attributes;
    std::vector<std::shared_ptr<IAttributeConstraint>> constraints;

    std::string_view TypeName() const override { return "Skill"; }
    // "tag", "type", "attributes" and "constraints" after the asset's own. A content file's
    // "type" names its asset type, so the kind of use is written as "skillType".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
