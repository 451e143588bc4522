#pragma once

#include "platform/scene/Component.h"
#include "ui/IUISkillInfo.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class HorizontalLayoutGroup;
class Label;
}

namespace Cindral::Dungeon::UI {

class UISkillInfoStat;

// The skill tooltip: the skill's name and description, its cognition cost as points, its stat
// rows with a separator between two, its cooldown row, the weapon spirit's texts and angry
// background, and in a mission the touch use button for a skill whose display asks for it.
// Every refresh reads the skill again; the tooltip computes nothing of the game. T is the kind of
// skill the panel shows.
// Fields, child paths: "labelSkillName", "labelDescription", "txtVessantDescription" (labels),
// "cognitionContainer", "vessantContainer", "bgMain", "bgMainVessant" (objects), "statCooldown",
// "statUse" (stat rows), all required; "statContainer" (object) and "statLayoutGroup" (horizontal
// layout group) optional, "firstSelectable" (object) optional.
// Templates: "prCognition" and "prSkillStatSeparator" (objects), "prSkillStat" (a stat row),
// required when the panel has a stat list or, for the points, always; "prSkillStatUse",
// "prVessantGaugeItem", "prVessantWarning" optional, kept with the panel.
template <class T>
class UISkillInfo : public Brasswick::Engine::Component, public IUISkillInfo {
public:
    // Binds the skill (one of another kind is refused with an error), activates the panel and
    // fills it.
    void Initialize(Data::ISkill* skill) override;
    // Fills the panel from the bound skill; nothing once the skill is gone.
    void Refresh() override;
    // Keeps the flag, refreshes the use part and activates the panel.
    void Show(bool rollover) override;
    // What a bound panel does next; the standard panel refreshes.
    virtual void Initialize() = 0;

    // The bound skill while it lives.
    T* GetSkill() const;
    bool IsRollover() const { return rollover; }
    // Neither the cooldown row nor the use row is filled.
    bool HasOnlyStats() const { return hasOnlyStats; }

    Brasswick::Engine::Label* LabelSkillName() const;
    Brasswick::Engine::Label* LabelDescription() const;
    Brasswick::Engine::Label* TxtVessantDescription() const;
    Brasswick::Engine::GameObject* CognitionContainer() const;
    Brasswick::Engine::GameObject* StatContainer() const;
    Brasswick::Engine::GameObject* VessantContainer() const;
    Brasswick::Engine::GameObject* BgMain() const;
    Brasswick::Engine::GameObject* BgMainVessant() const;
    UISkillInfoStat* StatCooldown() const;
    UISkillInfoStat* StatUse() const;
    Brasswick::Engine::HorizontalLayoutGroup* StatLayoutGroup() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void RefreshInfo(const T& skill) const;
    void RefreshStat(T& skill) const;
    void RefreshCognition(const T& skill) const;
    void RefreshVessant(const T& skill) const;
    void RefreshBgMain(const T& skill) const;
    void RefreshCooldown(T& skill);
    void RefreshUse(T& skill);
    void RefreshAlignment() const;
    // The template's copy under the parent, or none (the failure logged).
    Brasswick::Engine::GameObject* Make(const std::string& templatePath, Brasswick::Engine::GameObject& parent) const;

    enum Path {
        NAME, DESCRIPTION, COGNITION, STATS, COOLDOWN, USE, LAYOUT, VESSANT, VESSANT_TEXT, BG, BG_VESSANT, SELECTABLE,
        PATH_COUNT
    };
    enum Template { PR_COGNITION, PR_SEPARATOR, PR_STAT, PR_STAT_USE, PR_VESSANT_GAUGE, PR_VESSANT_WARNING, TEMPLATE_COUNT };
    std::string paths[PATH_COUNT];
    std::string templates[TEMPLATE_COUNT];
    std::weak_ptr<Data::ISkill* const> skill;
    bool hasOnlyStats = true;
    bool rollover = false;
};

} // namespace Cindral::Dungeon::UI
