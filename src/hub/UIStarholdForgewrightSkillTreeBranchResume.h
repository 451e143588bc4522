#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Scrollbar.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::UI {
class UIPrefabContainer;
}

namespace Cindral::Hub {

class SkillTreeBranch;

// One discipline of a commander's skill summary: its name in the discipline's main colour, its
// icon and background, and one skill-log button per bought skill, in node order.
// Scene fields (child paths): "txtNameDiscipline" (label), "imgIconDiscipline",
// "imgBackgroundDiscipline" (images), "skillContainer" (item container, required).
class UIStarholdForgewrightSkillTreeBranchResume : public Brasswick::Engine::Component {
public:
    std::string txtNameDiscipline;
    std::string imgIconDiscipline;
    std::string imgBackgroundDiscipline;
    std::string skillContainer;
    // Handed to the buttons for gamepad scrolling; may be none.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Scrollbar> scrollbar;

    void Populate(const SkillTreeBranch& branch);

    Brasswick::Engine::Label* TxtNameDiscipline() const;
    Brasswick::Engine::Image* ImgIconDiscipline() const;
    Brasswick::Engine::Image* ImgBackgroundDiscipline() const;
    Dungeon::UI::UIPrefabContainer* SkillContainer() const;
    // The run-time skills the buttons show, in button order.
    const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& Skills() const { return skills; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::vector<std::shared_ptr<Dungeon::Data::ISkill>> skills;
};

} // namespace Cindral::Hub
