#include "ui/UISkillInfoContainer.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "saves/GameStateConfig.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

void UISkillInfoContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    labelSkillName = fields.GetString("labelSkillName", labelSkillName);
    labelDescription = fields.GetString("labelDescription", labelDescription);
}

void UISkillInfoContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "labelSkillName", labelSkillName, "label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "labelDescription", labelDescription, "label");
}

Label* UISkillInfoContainer::SkillName() const
{
    return labelSkillName.empty() ? nullptr : ChildPath::Find<Label>(*GetGameObject(), labelSkillName);
}

Label* UISkillInfoContainer::Description() const
{
    return labelDescription.empty() ? nullptr : ChildPath::Find<Label>(*GetGameObject(), labelDescription);
}

const Data::ISkill* UISkillInfoContainer::CurrentSkill() const
{
    const auto live = currentSkill.lock();
    return live ? *live : nullptr;
}

bool UISkillInfoContainer::IsShown() const
{
    return GetGameObject()->ActiveSelf() && CurrentSkill();
}

void UISkillInfoContainer::Hide()
{
    currentSkill.reset();
    rollover = false;
    GetGameObject()->SetActive(false);
}

void UISkillInfoContainer::ShowFull(const Data::ISkill* skill, bool /*overrideMobileSkilltree*/, bool battle, bool isRollover)
{
    if (!skill) return;
    if (skill != CurrentSkill()) {
        Hide();
        currentSkill = skill->GetHandle();
        GetGameObject()->SetActive(true);
    }
    inBattle = battle;
    rollover = isRollover;
    Refresh();
}

void UISkillInfoContainer::Refresh()
{
    const Data::ISkill* skill = CurrentSkill();
    if (!skill) return;
    if (Label* name = SkillName()) name->SetText(NameOf(*skill));
    if (Label* description = Description()) description->SetText(DescriptionOf(*skill));
    RefreshUse();
}

void UISkillInfoContainer::RefreshUse() const
{
    // The touch use button belongs to the mission screen: the hub has none.
    if (Boot::GameStateConfig::InMeta()) return;
    UIBtnTouch* touch = UIManager::GetUI<UIBtnTouch>();
    if (!touch) return;
    touch->HideBtnUse();
    const Data::ISkill* skill = CurrentSkill();
    const auto display = skill ? skill->Get<Data::SkillBehaviourInfoDisplay>() : nullptr;
    if (display && display->displayUse && !rollover) touch->ShowBtnUse(const_cast<Data::ISkill*>(skill), true);
}

std::string UISkillInfoContainer::NameOf(const Data::ISkill& skill)
{
    const auto description = skill.Get<Data::SkillBehaviourDescription>();
    return description ? Brasswick::Engine::LocalizationManager::Translate(description->skillName) : std::string();
}

std::string UISkillInfoContainer::DescriptionOf(const Data::ISkill& skill)
{
    const auto display = skill.Get<Data::SkillBehaviourInfoDisplay>();
    if (!display) return {};
    const auto description = skill.Get<Data::SkillBehaviourDescription>();
    const bool fromDescription = display->useSkillDescription || (Boot::GameStateConfig::InMeta() && display->notUseInMeta);
    const auto& lines = fromDescription ? (description ? description->GetDescription() : Data::SkillBehaviourInfoDisplay::Items{})
                                        : display->GetDescription();
    std::string text;
    for (const auto& line : lines) {
        if (!line) continue;
        text += Brasswick::Localization::ILocalizableExtensions::Translate(*line);
        text += "\n";
    }
    return Trimmed(text);
}

} // namespace Cindral::Dungeon::UI
