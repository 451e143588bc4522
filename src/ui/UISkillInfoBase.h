#pragma once

#include "ui/UISkillInfo.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

extern template class UISkillInfo<Data::ISkill>;

// The tooltip for any skill: once bound, it fills itself.
class UISkillInfoBase : public UISkillInfo<Data::ISkill> {
public:
    using UISkillInfo<Data::ISkill>::Initialize;
    void Initialize() override { Refresh(); }
};

} // namespace Cindral::Dungeon::UI
