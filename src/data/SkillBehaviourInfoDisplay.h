#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Dungeon::Attacks {
class SkillStat;
}

namespace Cindral::Dungeon::Data {

// How a skill's info panel shows it: an optional custom panel template, whether the use panel
// shows while it is aimed, whose description lines the panel lists, and its stat rows.
class SkillBehaviourInfoDisplay : public SkillBehaviour {
public:
    using Items = std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>>;

    // A template path under the content folder; empty for the standard panel.
    std::string customSkillInfo;
    bool displayUse = false;
    // The panel shows the description behaviour's lines instead of these.
    bool useSkillDescription = false;
    // The same, only in the hub between missions.
    bool notUseInMeta = false;
    Items skillDescriptions;
    std::vector<std::shared_ptr<Attacks::SkillStat>> stats;

    SkillBehaviourInfoDisplay();
    ~SkillBehaviourInfoDisplay() override;

    const Items& GetDescription() const { return skillDescriptions; }
    const std::string& GetCustomSkillInfo() const { return customSkillInfo; }
    // Whether the object made from a panel template carries a skill info panel component.
    bool HasUiSkillInfo(const Brasswick::Engine::GameObject* panel) const;

    // The fields under their names; the template must be a content path.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // Binds each description line, then each stat row.
    void InitializeKind() override;
};

} // namespace Cindral::Dungeon::Data
