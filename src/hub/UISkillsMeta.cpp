/*
 * Extends the skills panel with a tooltip, a cognition gauge and the choice of button template.
 * Between OnEnable and OnDisable it listens to the static hover events of weapon buttons and
 * passive items, and both lead to ShowSkillInfo and HideSkillInfo. Populate refreshes the panel
 * for a record, shows it and sets the gauge. Tooltip and gauge are looked up at each call, and one
 * that is missing just drops its part of the display.
 */
#include "hub/UISkillsMeta.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/UIBtnSkillWeapon.h"
#include "hub/UILibrary.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/battle/UICognitionGauge.h"
#include "ui/buttons/UiButtonConstraintDisableIfNoSkill.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UISkillsPassiveItem.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Dungeon::UI::UISkillsPassiveItem;

bool UISkillsMeta::RegisterButtons(Brasswick::Engine::ComponentRegistry& components)
{
    // The first result is stored and tested last, so the second type is registered even when the
    // first fails; the answer is true only if both succeed.
    bool ok = components.Register<UI::UIBtnSkill<Dungeon::Data::IEquipment>>("Starhold.UI.UIBtnSkill");
    return components.Register<UI::UIBtnSkillWeapon>("UIBtnSkillWeapon") && ok;
}

UISkillsMeta::UISkillsMeta() = default;
UISkillsMeta::~UISkillsMeta() = default;

Dungeon::UI::UICognitionGauge* UISkillsMeta::CognitionGauge() const
{
    return ChildPath::Find<Dungeon::UI::UICognitionGauge>(*GetGameObject(), cognitionGauge);
}

Dungeon::UI::UISkillInfoContainer* UISkillsMeta::SkillInfo() const
{
    // Searched on each call, with the first match taken, so no pointer is held to a child that may
    // have been destroyed.
    const auto found = GetGameObject()->GetComponentsInChildren<Dungeon::UI::UISkillInfoContainer>(true);
    return found.empty() ? nullptr : found.front();
}

void UISkillsMeta::OnEnable()
{
    UISkills::OnEnable();
    // Each Add needs its Remove in OnDisable, with the same object and method.
    UI::UIBtnSkillWeapon::OnHover.Add({this, &UISkillsMeta::ShowSkillInfo});
    UI::UIBtnSkillWeapon::OnHoverExit.Add({this, &UISkillsMeta::HideSkillInfo});
    passiveHover = std::make_shared<const UISkillsPassiveItem::HoverCallback>([this](Dungeon::Data::ISkill* skill) { ShowSkillInfo(skill); });
    passiveExit = std::make_shared<const UISkillsPassiveItem::ExitCallback>([this] { HideSkillInfo(); });
    // Assignment replaces the callback that was there, unlike the events above, which are added
    // to. The lambdas capture this, so OnDisable must empty both slots before the panel can go
    // away.
    UISkillsPassiveItem::onHover = passiveHover;
    UISkillsPassiveItem::onExit = passiveExit;
}

void UISkillsMeta::OnDisable()
{
    UI::UIBtnSkillWeapon::OnHover.Remove({this, &UISkillsMeta::ShowSkillInfo});
    UI::UIBtnSkillWeapon::OnHoverExit.Remove({this, &UISkillsMeta::HideSkillInfo});
    UISkillsPassiveItem::onHover.reset();
    UISkillsPassiveItem::onExit.reset();
    passiveHover.reset();
    passiveExit.reset();
    // The base comes last here and first in OnEnable, so this class's listeners live inside the
    // base's enabled span.
    UISkills::OnDisable();
}

void UISkillsMeta::Display()
{
    if (GameObject* pivot = GetPivot()) pivot->SetActive(true);
}

void UISkillsMeta::Populate(EntityData* record)
{
    if (!record) return;
    Refresh(record);
    Display();
    if (Dungeon::UI::UICognitionGauge* gauge = CognitionGauge()) {
        gauge->Setup();
        // The real type decides, not the overload called: a ForgewrightData passed as an
        // EntityData still gets kForgewrightCognition, and every other record gets
        // kTroopCognition.
        gauge->SetValue(dynamic_cast<ForgewrightData*>(record) ? kForgewrightCognition : kTroopCognition);
    }
}

// The cast selects the EntityData overload; without it this would call itself without end.
void UISkillsMeta::Populate(ForgewrightData* record) { Populate(static_cast<EntityData*>(record)); }

void UISkillsMeta::SelectAvailableSkill()
{
    for (const std::string& path : skillsList) {
        auto* constraint = ChildPath::Find<Brasswick::UI::UiButtonConstraintDisableIfNoSkill>(*GetGameObject(), path);
        // The first valid entry in list order takes the selection: with the first invalid and the
        // next two valid, the second gets it. With none valid the selection stays as it was.
        if (constraint && constraint->IsValid()) {
            Dungeon::UI::ControllerManager::SetSelectedObject(constraint->GetGameObject());
            return;
        }
    }
}

void UISkillsMeta::ShowSkillInfo(Dungeon::Data::ISkill* skill)
{
    if (Dungeon::UI::UISkillInfoContainer* info = SkillInfo()) info->ShowFull(skill, false, false, false);
}

void UISkillsMeta::HideSkillInfo()
{
    if (Dungeon::UI::UISkillInfoContainer* info = SkillInfo()) info->Hide();
}

void UISkillsMeta::ShowSkillInfoSkillTree(Dungeon::Data::ISkill* skill)
{
    // Looks only below containerSkillTreeConsole, so a container elsewhere in the panel is not
    // used; the first flag to ShowFull also differs from the one in ShowSkillInfo.
    GameObject* console = ChildPath::FindObject(*GetGameObject(), containerSkillTreeConsole);
    const auto found = console ? console->GetComponentsInChildren<Dungeon::UI::UISkillInfoContainer>(true)
                               : std::vector<Dungeon::UI::UISkillInfoContainer*>{};
    if (!found.empty()) found.front()->ShowFull(skill, true, false, false);
}

void UISkillsMeta::HideSkillInfoSkillTree()
{
    GameObject* console = ChildPath::FindObject(*GetGameObject(), containerSkillTreeConsole);
    const auto found = console ? console->GetComponentsInChildren<Dungeon::UI::UISkillInfoContainer>(true)
                               : std::vector<Dungeon::UI::UISkillInfoContainer*>{};
    if (!found.empty()) found.front()->Hide();
}

GameObject* UISkillsMeta::InstanciatePrefabBtnSkill(Dungeon::Data::ISkill* skill)
{
    const UILibrary* library = UILibrary::Instance();
    GameObject* container = GetSkillsContainer();
    // Null also comes back from Instantiate when the template is unset, so callers must be ready
    // for it.
    if (!library || !container) return nullptr;
    return library->Instantiate(GetPrefabBtnSkill(skill), container);
}

std::string UISkillsMeta::GetPrefabBtnSkill(Dungeon::Data::ISkill*) const
{
    const UILibrary* library = UILibrary::Instance();
    return library ? library->prBtnSkill : std::string();
}

void UISkillsMeta::DestroyBtnSkill(GameObject* button)
{
    if (button) GameObject::Destroy(button);
}

bool UISkillsMeta::CanDisplaySkill(Dungeon::Data::ISkill* skill) const
{
    const Dungeon::Data::SkillBehaviourTag* tag = skill ? skill->GetBehaviourTag() : nullptr;
    // Only the RELOAD tag hides a skill; no skill, or one without a tag, passes as displayable.
    return !(tag && tag->Has(Dungeon::Data::SkillBehaviourTag::TAG::RELOAD));
}

void UISkillsMeta::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UISkills::LoadFields(fields);
    if (fields.Has("skillsList")) skillsList = fields.GetStringList("skillsList");
    containerSkillTreeConsole = fields.GetString("containerSkillTreeConsole", containerSkillTreeConsole);
    cognitionGauge = fields.GetString("cognitionGauge", cognitionGauge);
}

void UISkillsMeta::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UISkills::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    for (const std::string& path : skillsList) {
        ChildPath::Check<Brasswick::UI::UiButtonConstraintDisableIfNoSkill>(fields, owner, "skillsList", path,
                                                                            "UiButtonConstraintDisableIfNoSkill");
    }
    ChildPath::CheckObject(fields, owner, "containerSkillTreeConsole", containerSkillTreeConsole);
    ChildPath::Check<Dungeon::UI::UICognitionGauge>(fields, owner, "cognitionGauge", cognitionGauge, "UICognitionGauge");
}

} // namespace Cindral::Hub
