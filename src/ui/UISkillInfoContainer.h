#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Label;
}

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

class IUISkillInfo;

// The one skill tooltip of the screen. Showing a skill makes its tooltip from a template (the
// default one, or the skill's custom panel as the interface library picks its form) under the
// tooltip parent; showing the same skill again only binds it again. It keeps the skill by its
// handle and the tooltip by an object handle: either gone since reads as none.
// Fields: "prefabSkillInfo" (template of the default tooltip, required), "skillInfoContainer"
// (child path of the tooltip's parent; none: the container's own object).
class UISkillInfoContainer : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Destroys the tooltip, forgets the skill and deactivates the container.
    void Hide() override;
    // Shows the skill's tooltip, a hover preview when `rollover` is set; no skill: nothing.
    void ShowFull(Data::ISkill* skill, bool overrideMobileSkilltree, bool inBattle, bool rollover);
    // Makes the tooltip for the skill unless it is the one shown, then binds it.
    void Show(Data::ISkill* skill, bool overrideMobileSkilltree, bool inBattle);
    // Reads the shown skill again.
    void Refresh();

    // The shown skill while it lives; none when hidden.
    const Data::ISkill* CurrentSkill() const;
    bool IsShown() const;
    bool IsRollover() const { return rollover; }
    bool IsInBattle() const { return inBattle; }
    // The tooltip made for the shown skill, and its panel part; none when hidden.
    Brasswick::Engine::GameObject* CurrentSkillInfoBase() const { return currentSkillInfoBase.Get(); }
    IUISkillInfo* CurrentSkillInfo() const;
    // The shown tooltip's name and description labels, when it is the standard tooltip.
    Brasswick::Engine::Label* SkillName() const;
    Brasswick::Engine::Label* Description() const;

    // The skill's translated name (empty without a description behaviour), and its description
    // lines, each translated, joined by line feeds and trimmed (empty for a skill without an info
    // display).
    static std::string NameOf(const Data::ISkill& skill);
    static std::string DescriptionOf(const Data::ISkill& skill);

private:
    // The template for the skill: the default one, or its custom panel in the form the
    // interface library gives for the device and place.
    std::string TemplateFor(const Data::ISkill& skill, bool overrideMobileSkilltree, bool battle) const;
    Brasswick::Engine::GameObject* Parent() const;

    std::string prefabSkillInfo;
    std::string skillInfoContainer;
    std::weak_ptr<Data::ISkill* const> currentSkill;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> currentSkillInfoBase;
    bool rollover = false;
    bool inBattle = false;
};

} // namespace Cindral::Dungeon::UI
