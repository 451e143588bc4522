#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Dungeon::Data {

// A skill's name (a localisation term) and its description lines, each bound to the run-time
// skill when it is set up so its parameters can read it.
class SkillBehaviourDescription : public SkillBehaviour {
public:
    using Items = std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>>;

    std::string skillName;
    Items skillDescriptions;

    SkillBehaviourDescription();
    ~SkillBehaviourDescription() override;

    // The description lines in order.
    const Items& GetDescription() const { return skillDescriptions; }

    // "skillName" and "skillDescriptions" (each a text item kind).
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // Binds each line, in list order.
    void InitializeKind() override;
};

} // namespace Cindral::Dungeon::Data
