#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::UI {
class UISkillButton;
}

namespace Cindral::Hub {

// A skill's icon with its description lines. Scene fields (child paths): "icon" (a
// UISkillButton), "text" (a Label).
class UIStarholdSkillInfo : public Brasswick::Engine::Component {
public:
    std::string icon;
    std::string text;

    // The icon set up with the skill; every description line translated, each ending "\n".
    void Populate(Dungeon::Data::ISkill* skill);

    Dungeon::UI::UISkillButton* Icon() const;
    Brasswick::Engine::Label* Text() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
