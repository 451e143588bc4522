#pragma once

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// The component of a skill info panel; a skill's custom panel template must carry one. The
// tooltip container hands it its skill, asks it to read the skill again, and shows it.
class IUISkillInfo {
public:
    virtual ~IUISkillInfo() = default;

    // Binds the skill and fills the panel from it.
    virtual void Initialize(Data::ISkill* skill) = 0;
    // Reads every value of the bound skill again.
    virtual void Refresh() = 0;
    // Shows the panel; a rollover is a hover preview, which never brings the use button up.
    virtual void Show(bool rollover) = 0;
};

} // namespace Cindral::Dungeon::UI
