/*
 * Keeps one skill tooltip at a time and turns a skill's data into translated name and description
 * texts. ShowFull goes through Show, which hides the old tooltip, picks a template, makes the
 * panel and binds the skill to it, and then hands the panel the rollover flag. The same skill
 * shown again keeps its panel and has it filled anew. The skill is held by a weak handle and the
 * tooltip by an object reference, so both are checked again at each use.
 */
#include "ui/UISkillInfoContainer.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "hub/UILibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/GameStateConfig.h"
#include "ui/IUISkillInfo.h"
#include "ui/UISkillInfoBase.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Brasswick::Engine::Log;

namespace {

// Cuts white space at both ends and keeps it inside. For "  Fire bolt\n" first is 2 and last is
// 10, so 10 - 2 + 1 = 9 characters remain; a text of white space alone gives an empty string.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The panel part of a made tooltip: the component that is an IUISkillInfo.
IUISkillInfo* PanelOf(const GameObject* tooltip)
{
    return tooltip ? tooltip->GetComponent<IUISkillInfo>() : nullptr;
}

} // namespace

void UISkillInfoContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    prefabSkillInfo = fields.GetString("prefabSkillInfo", prefabSkillInfo);
    if (prefabSkillInfo.empty()) fields.Fail("prefabSkillInfo", "the tooltip container needs its default tooltip");
    fields.RequireTemplate("prefabSkillInfo", prefabSkillInfo);
    skillInfoContainer = fields.GetString("skillInfoContainer", skillInfoContainer);
}

void UISkillInfoContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "skillInfoContainer", skillInfoContainer);
}

// Tooltips go under the container's own object when the path finds nothing, so there is a parent
// in either case.
GameObject* UISkillInfoContainer::Parent() const
{
    GameObject* parent = ChildPath::FindObject(*GetGameObject(), skillInfoContainer);
    return parent ? parent : GetGameObject();
}

const Data::ISkill* UISkillInfoContainer::CurrentSkill() const
{
    const auto live = currentSkill.lock();
    return live ? *live : nullptr;
}

// False as soon as the skill is gone, even if its tooltip object still exists, and also after a
// Show that could make no tooltip.
bool UISkillInfoContainer::IsShown() const
{
    return GetGameObject()->ActiveSelf() && CurrentSkill() && currentSkillInfoBase.Get();
}

IUISkillInfo* UISkillInfoContainer::CurrentSkillInfo() const
{
    return PanelOf(currentSkillInfoBase.Get());
}

// Gives null for a panel that implements IUISkillInfo without being a UISkillInfoBase, as well as
// when no tooltip is there.
Label* UISkillInfoContainer::SkillName() const
{
    const auto* panel = dynamic_cast<const UISkillInfoBase*>(CurrentSkillInfo());
    return panel ? panel->LabelSkillName() : nullptr;
}

Label* UISkillInfoContainer::Description() const
{
    const auto* panel = dynamic_cast<const UISkillInfoBase*>(CurrentSkillInfo());
    return panel ? panel->LabelDescription() : nullptr;
}

void UISkillInfoContainer::Hide()
{
    if (GameObject* tooltip = currentSkillInfoBase.Get()) {
        // Out of sight at once; the object itself goes at the frame's destroy point.
        tooltip->SetActive(false);
        GameObject::Destroy(tooltip);
    }
    // With both references empty, the next Show cannot take the old tooltip for a current one,
    // although the object may exist until the end of the frame.
    currentSkillInfoBase.Reset();
    currentSkill.reset();
    rollover = false;
    GetGameObject()->SetActive(false);
}

void UISkillInfoContainer::ShowFull(Data::ISkill* skill, bool overrideMobileSkilltree, bool battle, bool isRollover)
{
    if (!skill) return;
    Show(skill, overrideMobileSkilltree, battle);
    // Set after Show, because Show may call Hide, which puts the flag back to false.
    rollover = isRollover;
    if (IUISkillInfo* panel = CurrentSkillInfo()) panel->Show(isRollover);
}

void UISkillInfoContainer::Show(Data::ISkill* skill, bool overrideMobileSkilltree, bool battle)
{
    if (!skill) return;
    inBattle = battle;
    // The second test covers a skill whose tooltip could not be made or has since been destroyed:
    // the same skill then gets a fresh attempt. While the panel is kept, the template is not
    // chosen again.
    if (skill != CurrentSkill() || !currentSkillInfoBase.Get()) {
        // Has to come before the next two lines, since it empties currentSkill and deactivates the
        // container.
        Hide();
        currentSkill = skill->GetHandle();
        GetGameObject()->SetActive(true);
        const std::string path = TemplateFor(*skill, overrideMobileSkilltree, battle);
        Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
        std::string error;
        GameObject* made = app && !path.empty() ? app->Scenes().Instantiate(path, Parent(), &error) : nullptr;
        if (!made) {
            Log::Warning("[UISkillInfoContainer] no tooltip made from '" + path + "': " + error);
            return;
        }
        // Checked before the object is stored, so currentSkillInfoBase is not set to a tooltip
        // that cannot be filled.
        if (!PanelOf(made)) {
            Log::Warning("[UISkillInfoContainer] the tooltip '" + path + "' has no skill info panel");
            GameObject::Destroy(made);
            return;
        }
        currentSkillInfoBase = made;
        if (auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>()) {
            rect->SetAnchoredPosition3D(glm::vec3(0.0f));
        } else {
            made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        }
    }
    // Reached for a new panel and for a kept one, so showing the same skill again also updates its
    // content.
    if (IUISkillInfo* panel = CurrentSkillInfo()) panel->Initialize(skill);
}

// The default tooltip is the answer whenever no custom one can be had: no display behaviour, no
// custom name, no library, or no entry for that name. The last two are logged, since there the
// skill did ask for its own.
std::string UISkillInfoContainer::TemplateFor(const Data::ISkill& skill, bool overrideMobileSkilltree, bool battle) const
{
    const auto display = skill.Get<Data::SkillBehaviourInfoDisplay>();
    if (!display || display->GetCustomSkillInfo().empty()) return prefabSkillInfo;
    const Hub::UILibrary* library = Hub::UILibrary::Instance();
    if (!library) {
        Log::Warning("[UISkillInfoContainer] no interface library to choose the custom tooltip of a skill: the default one");
        return prefabSkillInfo;
    }
    const std::string& chosen = library->GetPrBtnSkillInfo(display->GetCustomSkillInfo(), overrideMobileSkilltree, battle);
    if (chosen.empty()) {
        Log::Warning("[UISkillInfoContainer] the interface library has no tooltip for '" + display->GetCustomSkillInfo() +
                     "' here: the default one");
        return prefabSkillInfo;
    }
    return chosen;
}

void UISkillInfoContainer::Refresh()
{
    if (IUISkillInfo* panel = CurrentSkillInfo()) panel->Refresh();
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
    // In the hub, a display marked notUseInMeta gives way to the skill's own description, even if
    // useSkillDescription is off.
    const bool fromDescription = display->useSkillDescription || (Boot::GameStateConfig::InMeta() && display->notUseInMeta);
    // Without a description behaviour this choice falls to an empty list, and the result is an
    // empty text.
    const auto& lines = fromDescription ? (description ? description->GetDescription() : Data::SkillBehaviourInfoDisplay::Items{})
                                        : display->GetDescription();
    std::string text;
    for (const auto& line : lines) {
        if (!line) continue;
        text += Brasswick::Localization::ILocalizableExtensions::Translate(*line);
        text += "\n";
    }
    // Removes the break added after the last line: lines A and B build "A\nB\n" and return "A\nB".
    return Trimmed(text);
}

} // namespace Cindral::Dungeon::UI
