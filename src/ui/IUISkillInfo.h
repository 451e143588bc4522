#pragma once

namespace Cindral::Dungeon::UI {

// The component of a skill info panel; a skill's custom panel template must carry one.
class IUISkillInfo {
public:
    virtual ~IUISkillInfo() = default;
};

} // namespace Cindral::Dungeon::UI
