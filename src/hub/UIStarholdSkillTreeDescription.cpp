/*
 * The hover keeps no text of its own: enter and exit each translate their line anew and write it
 * to the label, so the last event decides what is read there. Populate must come first, since an
 * enter without a branch does nothing.
 */
#include "hub/UIStarholdSkillTreeDescription.h"

#include "hub/SkillTreeBranch.h"
#include "hub/UIStarholdSkillTree.h"
#include "localization/I2LocalizationManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

namespace {

void Tint(Brasswick::Engine::Image* icon, float value)
{
    if (icon) icon->SetColor({value, value, value, 1.0f});
}

void Write(Brasswick::Engine::Label* label, const std::string& text, float alpha)
{
    if (!label) return;
    // Only the alpha is replaced, so the faint alpha of an exit never carries over to the next
    // enter.
    Brasswick::Engine::Color color = UIStarholdSkillTree::colorDefault.value_or(label->GetColor());
    color.a = alpha;
    label->SetText(text);
    label->SetColor(color);
}

} // namespace

void UIStarholdSkillTreeDescription::Populate(std::shared_ptr<SkillTreeBranch> branch, Brasswick::Engine::Image* icon,
                                              Brasswick::Engine::Label* label, bool unlocked)
{
    skillTreeBranch = std::move(branch);
    branchIcon = icon;
    description = label;
    unlockedBranch = unlocked;
    if (!unlockedBranch) Tint(branchIcon.Get(), kGrey);
}

void UIStarholdSkillTreeDescription::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (!skillTreeBranch) return;
    Write(description.Get(), Boot::I2LocalizationManager::TranslateAndFormat(skillTreeBranch->branchDescription), 1.0f);
    Tint(branchIcon.Get(), 1.0f);
}

void UIStarholdSkillTreeDescription::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    Write(description.Get(), Boot::I2LocalizationManager::TranslateAndFormat(UIStarholdSkillTree::kTermDisciplineInfo),
          UIStarholdSkillTree::kIdleLabelAlpha);
    // Enter whitens locked and unlocked banners alike, so only a locked one has to be set back.
    if (!unlockedBranch) Tint(branchIcon.Get(), kGrey);
}

} // namespace Cindral::Hub
