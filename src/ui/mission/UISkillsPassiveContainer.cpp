/*
 * Rebuilds a list of item objects from a unit's equipped skills, keeping the passive ones that may
 * be displayed. Populate clears the old items, then for each accepted skill instantiates the
 * prefabItem template under this object, hands the skill to the new item and pushes its transform
 * into the base container. LoadFields supplies the template path, so it has to run before a
 * Populate that has something to list. Initialize switches the object off, and Populate makes no
 * SetActive call of its own.
 */
#include "ui/mission/UISkillsPassiveContainer.h"

#include "data/IEquipable.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/mission/UISkillsPassiveItem.h"

namespace Cindral::Dungeon::UI {

namespace {

using TYPE = Data::SkillBehaviourType::TYPE;

// A skill without a behaviour type is left out, and so is one that is both PASSIVE and
// NOT_DISPLAYED.
bool IsDisplayedPassive(const Data::ISkill& skill)
{
    const Data::SkillBehaviourType* type = skill.GetBehaviourType();
    return type && type->Is(TYPE::PASSIVE) && !type->Is(TYPE::NOT_DISPLAYED);
}

} // namespace

void UISkillsPassiveContainer::Populate(const Data::IEquipable* equipable)
{
    Clear();
    if (!equipable) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    for (const auto& skill : equipable->GetEquipedSkills()) {
        if (!skill || !IsDisplayedPassive(*skill)) continue;
        // Tested after the filter, so a unit with no displayed passive causes no warning even when
        // the template is unset.
        if (prefabItem.empty() || !app) {
            Brasswick::Engine::Log::Warning("[UISkillsPassiveContainer] '" + GetGameObject()->Name() +
                                            "' has no 'prefabItem': the passives are not listed");
            return;
        }
        Brasswick::Engine::GameObject* made = app->Scenes().Instantiate(prefabItem, GetGameObject());
        UISkillsPassiveItem* item = made ? made->GetComponent<UISkillsPassiveItem>() : nullptr;
        if (!item) {
            Brasswick::Engine::Log::Warning("[UISkillsPassiveContainer] '" + prefabItem + "' gives no UISkillsPassiveItem");
            // The instance is already parented here and would stay as a stray child. The loop then
            // stops, as the next skills would use the same template.
            if (made) Brasswick::Engine::GameObject::Destroy(made);
            return;
        }
        item->Populate(skill.get());
        Push(made->GetTransform());
    }
}

void UISkillsPassiveContainer::Initialize()
{
    GetGameObject()->SetActive(false);
}

void UISkillsPassiveContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    prefabItem = fields.GetString("prefabItem", prefabItem);
    if (!prefabItem.empty()) fields.RequireTemplate("prefabItem", prefabItem);
}

} // namespace Cindral::Dungeon::UI
