#include "hub/UIStarholdTroopInfo.h"

#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeHPMax.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourType.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "hub/EntityData.h"
#include "hub/TroopBlueprint.h"
#include "hub/UILibrary.h"
#include "hub/UIStarholdEntityAttribute.h"
#include "hub/UIStarholdSkillInfo.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPanel.h"
#include "ui/UIPrefabContainer.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>
#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Dungeon::UI::ControllerManager;

namespace D = Dungeon::Data;

void UIStarholdTroopInfo::Populate(std::shared_ptr<EntityData> shown)
{
    Initialize();
    entityData = std::move(shown);
    Refresh();
    GetGameObject()->SetActive(true);
    if (auto* panel = GetGameObject()->GetComponent<Dungeon::UI::UIPanel>()) panel->Open();
}

void UIStarholdTroopInfo::Initialize()
{
    if (hudEntityLife) return;
    const UILibrary* library = UILibrary::Instance();
    Image* image = Portrait();
    GameObject* parent = image ? image->GetGameObject()->Parent() : nullptr;
    GameObject* holder = parent ? parent->Parent() : nullptr;
    if (!library || !holder) return;
    GameObject* made = library->Instantiate(library->PrefabHudEntityLife(), holder);
    auto* life = made ? made->GetComponentInChildren<Dungeon::UI::HUDEntityLife>(true) : nullptr;
    if (!life) {
        if (made) GameObject::Destroy(made);
        return;
    }
    hudEntityLife = life;
    if (auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>()) {
        const bool mouse = ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE;
        rect->SetAnchoredPosition({0.0f, mouse ? kLifeYMouse : kLifeYConsole});
    }
}

void UIStarholdTroopInfo::Refresh()
{
    if (!entityData) return;
    // A panel laid out without a portrait has no life bar; the rest still shows (the
    // deployment window's hover view is one).
    if (Dungeon::UI::HUDEntityLife* life = hudEntityLife.Get()) {
        auto& values = entityData->attributes;
        const int health = static_cast<int>(values.GetValue<D::AttributeHPMax>());
        life->Reveal();
        life->SetHealth(health, health, true);
        life->SetArmorPhysical(static_cast<int>(values.GetValue<D::AttributeArmorPhysicalMax>()));
        life->SetArmorEnergetic(static_cast<int>(values.GetValue<D::AttributeArmorEnergeticMax>()));
    }

    const Dungeon::Entities::EntityControllableDataBase* definition = entityData->baseData.get();
    if (Label* label = NameLabel()) {
        std::string shown = entityData->GetName();
        const auto* library = Dungeon::Entities::CindralLibrary::Instance();
        if (auto tier = library && definition ? library->GetTroopBlueprint(definition) : nullptr) {
            shown += " " + Boot::I2LocalizationManager::TranslateAndFormat(kTermLevel, {tier->tier});
        }
        label->SetText(shown);
    }
    if (Image* image = Portrait(); image && definition) {
        image->SetSpriteByName(definition->sprAvatar);
        image->SetMaterialName(definition->matAvatar);
    }
    for (UIStarholdEntityAttribute* line : Attributes()) line->Populate(entityData);
    RefreshSkills();
}

void UIStarholdTroopInfo::RefreshSkills()
{
    Dungeon::UI::UIPrefabContainer* list = SkillInfoContainer();
    if (!list) return;
    list->Clear();
    auto* app = Brasswick::Engine::Application::Current();
    if (!app || skillInfoPrefab.empty()) return;
    using TYPE = D::SkillBehaviourType::TYPE;
    std::vector<const D::Skill*> shownRefs;
    for (const std::shared_ptr<D::ISkill>& skill : entityData->GetEquipedSkills()) {
        if (!skill || !skill->Get<D::SkillBehaviourMainBar>()) continue;
        const D::SkillBehaviourType* type = skill->GetBehaviourType();
        if (!type || !(type->Is(TYPE::ACTION) || type->Is(TYPE::PASSIVE)) || type->Is(TYPE::NOT_DISPLAYED)) continue;
        const D::Skill* reference = skill->GetRefSkill().get();
        if (reference && std::find(shownRefs.begin(), shownRefs.end(), reference) != shownRefs.end()) continue;
        shownRefs.push_back(reference);
        GameObject* made = app->Scenes().Instantiate(skillInfoPrefab, list->GetGameObject());
        auto* item = made ? made->GetComponent<UIStarholdSkillInfo>() : nullptr;
        if (!item) {
            Brasswick::Engine::Log::Warning("[UIStarholdTroopInfo] '" + skillInfoPrefab + "' gives no UIStarholdSkillInfo");
            if (made) GameObject::Destroy(made);
            return;
        }
        item->Populate(skill.get());
        list->Push(made->GetTransform());
    }
}

void UIStarholdTroopInfo::Hide() { GetGameObject()->SetActive(false); }

Label* UIStarholdTroopInfo::NameLabel() const { return ChildPath::Find<Label>(*GetGameObject(), name); }
Image* UIStarholdTroopInfo::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), portrait); }
std::vector<UIStarholdEntityAttribute*> UIStarholdTroopInfo::Attributes() const
{
    std::vector<UIStarholdEntityAttribute*> found;
    for (const std::string& path : attributes) {
        if (auto* line = ChildPath::Find<UIStarholdEntityAttribute>(*GetGameObject(), path)) found.push_back(line);
    }
    return found;
}
Dungeon::UI::UIPrefabContainer* UIStarholdTroopInfo::SkillInfoContainer() const
{
    return ChildPath::Find<Dungeon::UI::UIPrefabContainer>(*GetGameObject(), skillInfoContainer);
}

void UIStarholdTroopInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    name = fields.GetString("title", name);
    name = fields.GetString("name", name);
    portrait = fields.GetString("portrait", portrait);
    if (fields.Has("attributes")) attributes = fields.GetStringList("attributes");
    skillInfoContainer = fields.GetString("skillInfoContainer", skillInfoContainer);
    skillInfoPrefab = fields.GetString("skillInfoPrefab", skillInfoPrefab);
    if (!skillInfoPrefab.empty()) fields.RequireTemplate("skillInfoPrefab", skillInfoPrefab);
}

void UIStarholdTroopInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, fields.Has("name") ? "name" : "title", name, "Label");
    ChildPath::Check<Image>(fields, owner, "portrait", portrait, "Image");
    for (const std::string& path : attributes) {
        ChildPath::Check<UIStarholdEntityAttribute>(fields, owner, "attributes", path, "UIStarholdEntityAttribute");
    }
    ChildPath::Check<Dungeon::UI::UIPrefabContainer>(fields, owner, "skillInfoContainer", skillInfoContainer,
                                                     "UIPrefabContainer");
}

} // namespace Cindral::Hub
