#pragma once

#include "ui/buttons/UIIconButton.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

class UIPanel;

// The face every skill button wears: the skill's icon, its cognition cost as lit points, its
// cooldown (a fill over the icon, a panel and the turns left), the selection mark and the
// empty-slot look. Scene fields, paths below the face's own object (empty: none): "icon",
// "cooldownFillImage", "cooldownPanel", "cooldownText", "cognitionContainer" (its children are
// the cost points), "imgEmpty", "imgSelected", "containerButton". The icon is read below the
// face rather than from a scene root, so the face works in any copy of its template.
class UISkillButton : public UIIconButton {
public:
    static constexpr float kDimmedAlpha = 0.1f;
    static constexpr const char* kCooldownTerm = "UI/Btn_Skill_Cooldown";

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Fills the face for the skill: icon, cost points, cooldown, selection off. None empties it.
    void Setup(Data::ISkill* skill);
    // Every cost point hidden, the face and its filled look off, the empty look on.
    void Empty();
    void Focus();
    void Blur();
    // With both cooldown parts: the fill shown exactly when set; without a cooldown the panel
    // closes (animated).
    void SetCooldown(bool value);
    bool IsCooldownSetup() const;

    Brasswick::Engine::Image* GetIcon();
    Brasswick::Engine::Image* GetCooldownFillImage() const;
    UIPanel* GetCooldownPanel() const;
    Brasswick::Engine::Label* GetCooldownText() const;
    Brasswick::Engine::GameObject* GetCognitionContainer() const;
    Brasswick::Engine::Image* GetImgEmpty() const;
    Brasswick::Engine::Image* GetImgSelected() const;
    Brasswick::Engine::GameObject* GetContainerButton() const;

private:
    void SetupCognition(Data::ISkill& skill) const;
    void SetupCooldown(Data::ISkill& skill);
    void HideCognition() const;
    void TintIcon(float alpha);

    std::string iconPath;
    std::string cooldownFillImage;
    std::string cooldownPanel;
    std::string cooldownText;
    std::string cognitionContainer;
    std::string imgEmpty;
    std::string imgSelected;
    std::string containerButton;
};

} // namespace Cindral::Dungeon::UI
