#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// The one skill tooltip of the screen: a small panel with the skill's name and description.
// Showing a skill brings the touch use button up for a skill whose display asks for it, unless
// the tooltip is only a hover preview. It keeps the skill by its handle: a skill gone since reads
// as none, and a refresh then leaves the panel as it was.
// Scene fields (paths below the container, each optional): "labelSkillName",
// "labelDescription".
class UISkillInfoContainer : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Forgets the skill and deactivates the panel.
    void Hide() override;
    // Shows the skill's tooltip (no skill: nothing happens). `overrideMobileSkilltree` and
    // `inBattle` choose among tooltip looks, of which this panel has one.
    void ShowFull(const Data::ISkill* skill, bool overrideMobileSkilltree, bool inBattle, bool rollover);
    // Reads the shown skill's texts again.
    void Refresh();

    // The shown skill while it lives; none when hidden.
    const Data::ISkill* CurrentSkill() const;
    bool IsShown() const;
    bool IsRollover() const { return rollover; }
    bool IsInBattle() const { return inBattle; }
    Brasswick::Engine::Label* SkillName() const;
    Brasswick::Engine::Label* Description() const;

    // The skill's translated name, and its description lines, each translated, joined by line
    // feeds and trimmed (empty for a skill without an info display).
    static std::string NameOf(const Data::ISkill& skill);
    static std::string DescriptionOf(const Data::ISkill& skill);

private:
    void RefreshUse() const;

    std::string labelSkillName;
    std::string labelDescription;
    std::weak_ptr<Data::ISkill* const> currentSkill;
    bool rollover = false;
    bool inBattle = false;
};

} // namespace Cindral::Dungeon::UI
