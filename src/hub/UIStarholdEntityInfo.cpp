/*
 * Fills the panel from one bound commander and keeps it current through two events. Populate swaps
 * the binding: it ends the old subscription, redraws through Refresh, then subscribes to the new
 * commander's skill tree, whose changes run Refresh again. The currency event, subscribed from
 * OnEnable to OnDisable, redraws only the price. Widgets are looked up by child path when needed,
 * and one that is not found is skipped, so a scene may leave out parts of the panel.
 */
#include "hub/UIStarholdEntityInfo.h"

#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/IEquipment.h"
#include "entities/CindralLibrary.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/ForgewrightXP.h"
#include "hub/StarholdConfig.h"
#include "hub/UIEquipment.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdEntityRename.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "hub/UIStarholdForgewrightSkillTreeResume.h"
#include "hub/UIStarholdForgewrightStat.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scrollbar.h"
#include "ui/UIPrefabContainer.h"
#include "ui/buttons/UITab.h"
#include "ui/buttons/UiButtonGamepadScrollbarLogs.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/input/ControllerManager.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Boot::I2LocalizationManager;

namespace D = Dungeon::Data;

std::string UIStarholdEntityInfo::NumberText(double value)
{
    char text[64];
    // Whole values below 1e15 in size take the short form: 10.0 gives "10". Everything else goes
    // on to the two-decimal form.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.2f", value);
    // Trailing zeros go first, then a point left bare: 12.5 prints as "12.50" and becomes "12.5",
    // while 100.004 prints as "100.00" and becomes "100". The point stops the loop, so the zeros
    // of the whole part survive.
    std::string shown = text;
    while (!shown.empty() && shown.back() == '0') shown.pop_back();
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
    return shown;
}

void UIStarholdEntityInfo::Populate(std::shared_ptr<EntityData> shown)
{
    // The cast gives null for a record of another type, and the other overload treats null as a
    // request to unbind.
    Populate(std::dynamic_pointer_cast<ForgewrightData>(std::move(shown)));
}

void UIStarholdEntityInfo::Populate(std::shared_ptr<ForgewrightData> shown)
{
    forgewrightData = std::move(shown);
    // Works on currentlyListening, not on forgewrightData, which already holds the new commander
    // here. Binding the same commander twice also passes through this removal, so Refresh is not
    // subscribed a second time.
    Unlisten();
    Refresh();
    // With no commander, Refresh above has returned without touching a widget, and neither a
    // subscription nor an activation follows.
    if (!forgewrightData) return;
    forgewrightData->OnSkillTreeDataChanged.Add(Brasswick::Delegates::Delegate<>(this, &UIStarholdEntityInfo::Refresh));
    // Remembers which commander carries the subscription and shares its ownership, so that
    // commander still exists when Unlisten removes the delegate.
    currentlyListening = forgewrightData;
    // Done here and not in Refresh, because SetData closes the edit group: a skill-tree change
    // during a rename would otherwise discard the typed text.
    if (UIStarholdEntityRename* rename = EntityRename()) rename->SetData(forgewrightData);
    GetGameObject()->SetActive(true);
}

// Can be called at any time and repeatedly: the null pointer left at the end marks that no
// subscription exists. The delegate is built from the same object and method as the one added in
// Populate, and the two must stay alike.
void UIStarholdEntityInfo::Unlisten()
{
    if (!currentlyListening) return;
    currentlyListening->OnSkillTreeDataChanged.Remove(Brasswick::Delegates::Delegate<>(this, &UIStarholdEntityInfo::Refresh));
    currentlyListening = nullptr;
}

void UIStarholdEntityInfo::FillLife(Dungeon::UI::HUDEntityLife& life, ForgewrightData& commander)
{
    life.Reveal();
    // The casts drop fractions rather than round them, so a maximum of 120.8 would be shown as
    // 120.
    life.SetHealth(commander.GetLife(), static_cast<int>(commander.attributes.GetValue<D::AttributeHPMax>()), true);
    life.SetArmorPhysical(static_cast<int>(commander.attributes.GetValue<D::AttributeArmorPhysicalMax>()));
    life.SetArmorEnergetic(static_cast<int>(commander.attributes.GetValue<D::AttributeArmorEnergeticMax>()));
}

// Redraws every part from the record and keeps no earlier state, so it can serve both the first
// display and later skill-tree changes. Each widget is tested on its own, and a missing one does
// not stop those after it.
void UIStarholdEntityInfo::Refresh()
{
    ForgewrightData* commander = forgewrightData.get();
    if (!commander) return;
    if (Dungeon::UI::HUDEntityLife* life = EntityLife()) FillLife(*life, *commander);
    if (Label* label = NameLabel()) label->SetText(UIStarholdEntityRename::ShownName(*commander));
    if (Image* image = Portrait()) {
        // Without info the image is left alone and keeps the sprite and material it had before.
        if (const auto info = commander->GetInfo()) {
            image->SetSpriteByName(info->avatarEnabled);
            image->SetMaterialName(info->matAvatar);
        }
    }
    if (Label* label = LevelLabel()) label->SetText(I2LocalizationManager::TranslateAndFormat(kTermLevel, {commander->level}));
    if (UIStarholdForgewrightCustomizationGauge* gauge = CustomizationGauge()) gauge->Populate(forgewrightData, 0);
    RefreshCost();
    // Each refresh goes back to the first tab, including one caused by a skill-tree change while
    // another tab is open. The emptiness test is needed because front() on an empty container is
    // undefined.
    if (auto* tabs = GetGameObject()->GetComponentInChildren<Dungeon::UI::UITab>(true); tabs && !tabs->tabs.empty()) {
        tabs->ShowTab(tabs->tabs.front());
    }
    if (Label* label = ButtonSkillTreeLabel()) {
        label->SetText(I2LocalizationManager::TranslateAndFormat(StarholdConfig::CanLevelUp(*commander) ? kTermLevelUp : kTermDisciplines));
    }
    if (UIStarholdForgewrightSkillTreeResume* resume = SkillTreeResume()) {
        resume->Populate(forgewrightData);
        // The hint depends on the summary widget: without that widget neither its transparency nor
        // its visibility is set. It shows only while the commander has no unlocked skills.
        if (Label* hint = LabelLevelUpWarning()) {
            hint->SetAlpha(kLevelUpWarningAlpha);
            hint->GetGameObject()->SetActive(!UIStarholdForgewrightSkillTreeResume::HasUnlockedSkills(forgewrightData));
        }
    }
    RefreshStats();
    RefreshEquipment();
}

void UIStarholdEntityInfo::RefreshEquipment()
{
    Dungeon::UI::UIPrefabContainer* list = EquipmentContainer();
    if (!list || !forgewrightData) return;
    // The list is emptied before it is filled, so a repeated refresh does not add the same
    // equipment twice. Without a commander the return above leaves the old items in place.
    list->Clear();
    for (const auto& equipment : forgewrightData->GetEquipments()) {
        // The equipment list may hold null entries; they are passed over and take no place in the
        // panel.
        if (!equipment) continue;
        if (UIEquipment* item = UIEquipment::Create(list->GetGameObject(), equipment, nullptr, nullptr)) {
            // The items here only display what is carried, so dragging is turned off on each one
            // before it joins the list.
            item->draggable = false;
            list->Push(item->GetGameObject()->GetTransform());
        }
    }
}

// Rebuilds the list from nothing: the old lines are removed, the texts are gathered in a table,
// and one template instance is made for each row.
void UIStarholdEntityInfo::RefreshStats()
{
    GameObject* list = ContainerStats();
    ForgewrightData* commander = forgewrightData.get();
    if (!list || !commander) return;
    // Runs from the last child to the first, so the indexes still to be visited stay valid even if
    // a child leaves the list during the loop. Children already waiting for destruction are
    // skipped.
    for (std::size_t index = list->ChildCount(); index > 0; --index) {
        GameObject* child = list->GetChild(index - 1);
        if (!child || child->IsDestroyPending()) continue;
        // A destroyed child can remain for a while as pending, so it is hidden at once and does
        // not show beside the new lines.
        child->SetActive(false);
        GameObject::Destroy(child);
    }
    auto& attributes = commander->attributes;
    // Stands in for a commander without statistics, so the rows below need no null test of their
    // own and show the values of a default-constructed container. It must outlive the reference
    // bound to it.
    const ForgewrightStatsContainer none;
    const ForgewrightStatsContainer& stats = commander->statistics ? *commander->statistics : none;
    // Six attributes and thirteen campaign statistics make up the 19 rows, and their order here is
    // the order in which lines are created. Change kStatLines together with the table: one row too
    // many does not compile, and one too few leaves a null term at the end. Damage and critical
    // carry signs, so a critical of 12.5 reads "+12.5%".
    const std::pair<const char*, std::string> lines[kStatLines] = {
        {"UI/Stat_AttributeHPMax", NumberText(attributes.GetValue<D::AttributeHPMax>())},
        {"UI/Stat_AttributeArmorEnergeticMax", NumberText(attributes.GetValue<D::AttributeArmorEnergeticMax>())},
        {"UI/Stat_AttributeArmorPhysicalMax", NumberText(attributes.GetValue<D::AttributeArmorPhysicalMax>())},
        {"UI/Stat_AttributeDamage", "+" + NumberText(attributes.GetValue<D::AttributeDamage>())},
        {"UI/Stat_AttributeCritical", "+" + NumberText(attributes.GetValue<D::AttributeCritical>()) + "%"},
        {"UI/Stat_AttributeMovementRangeMax", NumberText(attributes.GetValue<D::AttributeMovementRangeMax>())},
        {"UI/Stat_DamageDealt_Name", NumberText(stats.statDamageDealt)},
        {"UI/Stat_CriticalDealt_Name", NumberText(stats.statCriticalAttacks)},
        {"UI/Stat_EnemiesKilled_Name", NumberText(stats.statEnemiesKilled)},
        {"UI/Stat_Foot_Name", NumberText(stats.statFoot)},
        {"UI/Stat_DamageSuffered_Name", NumberText(stats.statDamageSuffered)},
        {"UI/Stat_Death_Name", NumberText(stats.statDeath)},
        {"UI/Stat_CPExtracted_Name", NumberText(stats.statCPExtracted)},
        {"UI/Stat_EnemiesScanned_Name", NumberText(stats.statEnemiesScanned)},
        {"UI/Stat_Dodge_Name", NumberText(stats.statDodgeAttack)},
        {"UI/Stat_ArmorBroken_Name", NumberText(stats.statArmorBroken)},
        {"UI/Stat_Deployments_Name", NumberText(stats.statDeployments)},
        {"UI/Stat_AugmentsEquiped_Name", NumberText(stats.statAugmentEquiped)},
        {"UI/Stat_Repair_Name", NumberText(stats.statPointsRepaired)},
    };
    auto* app = Brasswick::Engine::Application::Current();
    // The old lines are already removed at this point, so without an application or a template the
    // list ends up empty.
    if (!app || prStatLine.empty()) return;
    Brasswick::Engine::Scrollbar* scrollbar = StatLineScrollbar();
    for (const auto& [term, value] : lines) {
        GameObject* made = app->Scenes().Instantiate(prStatLine, list);
        // A failed instance ends the filling; the lines made before it stay.
        if (!made) return;
        if (auto* line = made->GetComponent<UIStarholdForgewrightStat>()) {
            line->Init(I2LocalizationManager::TranslateAndFormat(term) + ": ", value);
        }
        // The scrollbar belongs to the panel and the grid entry is the line just made, so both
        // references are set per instance. The scrollbar is looked up once before the loop and may
        // be null.
        if (auto* scroll = made->GetComponent<Dungeon::UI::UiButtonGamepadScrollbarLogs>()) {
            scroll->scrollbar.Set(scrollbar);
            scroll->InGridTransform.Set(made);
        }
    }
}

void UIStarholdEntityInfo::RefreshCost()
{
    UIStarholdCostHandler* counter = CostHandler();
    if (!counter || !forgewrightData) return;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const ForgewrightXP* prices = library ? library->forgewrightXpConfig.get() : nullptr;
    // Uses -1 for "no price" when the library or its price table is missing. A negative result
    // from the table takes the same path and hides the counter, while a price of 0 is still shown.
    const int price = prices ? prices->GetXPForNextLevel(forgewrightData->level) : -1;
    if (price < 0) {
        counter->GetGameObject()->SetActive(false);
        return;
    }
    counter->GetGameObject()->SetActive(true);
    counter->Initialize(price, true, false, false, false, std::string());
}

// The amount is ignored: the price follows from the commander's level, and the counter is simply
// initialized again.
void UIStarholdEntityInfo::OnResourceDataValueChanged(int /*amount*/) { RefreshCost(); }

void UIStarholdEntityInfo::SelectFirstElement()
{
    if (GameObject* button = BtnDisciplines()) Dungeon::UI::ControllerManager::SetSelectedObject(button, 1);
}

void UIStarholdEntityInfo::Hide() { GetGameObject()->SetActive(false); }

void UIStarholdEntityInfo::OnEnable()
{
    // The flag keeps the handler from being added twice, which would run RefreshCost twice for one
    // change.
    if (listeningCurrency) return;
    StarholdConfig::OnResourceDataValueChanged.Add(
        Brasswick::Delegates::Delegate<int>(this, &UIStarholdEntityInfo::OnResourceDataValueChanged));
    listeningCurrency = true;
}

void UIStarholdEntityInfo::OnDisable()
{
    // The event is static and can outlive the panel, while the delegate refers to this object, so
    // it has to be removed here. The flag makes a second call harmless.
    if (listeningCurrency) {
        StarholdConfig::OnResourceDataValueChanged.Remove(
            Brasswick::Delegates::Delegate<int>(this, &UIStarholdEntityInfo::OnResourceDataValueChanged));
        listeningCurrency = false;
    }
    // OnEnable restores only the currency subscription; the skill-tree one is made in Populate.
    Unlisten();
}

// The accessors from here on resolve their path at each call and cache nothing, so callers must
// test the result for null.
Label* UIStarholdEntityInfo::NameLabel() const { return ChildPath::Find<Label>(*GetGameObject(), name); }
UIStarholdEntityRename* UIStarholdEntityInfo::EntityRename() const
{
    return ChildPath::Find<UIStarholdEntityRename>(*GetGameObject(), entityRename);
}
Image* UIStarholdEntityInfo::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), portrait); }
UIStarholdForgewrightCustomizationGauge* UIStarholdEntityInfo::CustomizationGauge() const
{
    return ChildPath::Find<UIStarholdForgewrightCustomizationGauge>(*GetGameObject(), customizationGauge);
}
Dungeon::UI::HUDEntityLife* UIStarholdEntityInfo::EntityLife() const
{
    return ChildPath::Find<Dungeon::UI::HUDEntityLife>(*GetGameObject(), hudEntityLife);
}
Label* UIStarholdEntityInfo::LevelLabel() const { return ChildPath::Find<Label>(*GetGameObject(), level); }
UIStarholdForgewrightSkillTreeResume* UIStarholdEntityInfo::SkillTreeResume() const
{
    return ChildPath::Find<UIStarholdForgewrightSkillTreeResume>(*GetGameObject(), skillTreeResume);
}
Brasswick::Engine::Scrollbar* UIStarholdEntityInfo::StatLineScrollbar() const
{
    return ChildPath::Find<Brasswick::Engine::Scrollbar>(*GetGameObject(), statLineScrollbar);
}
GameObject* UIStarholdEntityInfo::ContainerStats() const { return ChildPath::FindObject(*GetGameObject(), trContainerStats); }
Dungeon::UI::UIPrefabContainer* UIStarholdEntityInfo::EquipmentContainer() const
{
    return ChildPath::Find<Dungeon::UI::UIPrefabContainer>(*GetGameObject(), equipmentContainer);
}
UIStarholdCostHandler* UIStarholdEntityInfo::CostHandler() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandler);
}
Label* UIStarholdEntityInfo::LabelLevelUpWarning() const { return ChildPath::Find<Label>(*GetGameObject(), labelLevelUpWarning); }
Label* UIStarholdEntityInfo::ButtonSkillTreeLabel() const
{
    return ChildPath::Find<Label>(*GetGameObject(), buttonSkillTreeLabel);
}
GameObject* UIStarholdEntityInfo::BtnDisciplines() const { return ChildPath::FindObject(*GetGameObject(), btnDisciplines); }

void UIStarholdEntityInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The older field is read first and its value becomes the default for "name" in the table
    // below. A scene with only "title" therefore keeps that path, and one with both uses "name".
    name = fields.GetString("title", name);
    // Ties each scene field to its member; the current value is passed as the default. A new path
    // field needs a row here and a check in CheckFieldPaths.
    for (auto [field, value] : {std::pair<const char*, std::string*>{"name", &name},
                                {"entityRename", &entityRename},
                                {"portrait", &portrait},
                                {"customizationGauge", &customizationGauge},
                                {"hudEntityLife", &hudEntityLife},
                                {"level", &level},
                                {"skillTreeResume", &skillTreeResume},
                                {"prStatLine", &prStatLine},
                                {"statLineScrollbar", &statLineScrollbar},
                                {"trContainerStats", &trContainerStats},
                                {"equipmentContainer", &equipmentContainer},
                                {"costHandler", &costHandler},
                                {"labelLevelUpWarning", &labelLevelUpWarning},
                                {"buttonSkillTreeLabel", &buttonSkillTreeLabel},
                                {"btnDisciplines", &btnDisciplines}}) {
        *value = fields.GetString(field, *value);
    }
    // This names a template and not a child of the panel, so it is required here and does not
    // appear in CheckFieldPaths.
    if (!prStatLine.empty()) fields.RequireTemplate("prStatLine", prStatLine);
}

void UIStarholdEntityInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    // The check is made under the field the scene really contains, so a problem in an older scene
    // is tied to "title" and not to a field it lacks.
    const char* nameField = fields.Has("name") ? "name" : "title";
    ChildPath::Check<Label>(fields, owner, nameField, name, "Label");
    ChildPath::Check<UIStarholdEntityRename>(fields, owner, "entityRename", entityRename, "UIStarholdEntityRename");
    ChildPath::Check<Image>(fields, owner, "portrait", portrait, "Image");
    ChildPath::Check<UIStarholdForgewrightCustomizationGauge>(fields, owner, "customizationGauge", customizationGauge,
                                                              "UIStarholdForgewrightCustomizationGauge");
    ChildPath::Check<Dungeon::UI::HUDEntityLife>(fields, owner, "hudEntityLife", hudEntityLife, "HUDEntityLife");
    ChildPath::Check<Label>(fields, owner, "level", level, "Label");
    ChildPath::Check<UIStarholdForgewrightSkillTreeResume>(fields, owner, "skillTreeResume", skillTreeResume,
                                                           "UIStarholdForgewrightSkillTreeResume");
    ChildPath::Check<Brasswick::Engine::Scrollbar>(fields, owner, "statLineScrollbar", statLineScrollbar, "Scrollbar");
    ChildPath::CheckObject(fields, owner, "trContainerStats", trContainerStats);
    ChildPath::Check<Dungeon::UI::UIPrefabContainer>(fields, owner, "equipmentContainer", equipmentContainer,
                                                     "UIPrefabContainer");
    ChildPath::Check<UIStarholdCostHandler>(fields, owner, "costHandler", costHandler, "UIStarholdCostHandler");
    ChildPath::Check<Label>(fields, owner, "labelLevelUpWarning", labelLevelUpWarning, "Label");
    ChildPath::Check<Label>(fields, owner, "buttonSkillTreeLabel", buttonSkillTreeLabel, "Label");
    ChildPath::CheckObject(fields, owner, "btnDisciplines", btnDisciplines);
}

} // namespace Cindral::Hub
