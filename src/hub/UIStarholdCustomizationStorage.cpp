/*
 * Fills the customization screen's commander header and its list of equipment from the current
 * save. Refresh is the full pass: it stores the commander, fills the header, sorts unlocked
 * blueprints into categories and starts a routine for the work that has to wait a frame.
 * RefreshHeader and RefreshCost repeat parts of it for the stored commander. While enabled, the
 * panel listens to shared events, so that a drag blocks scrolling and a currency change updates
 * the price.
 */
#include "hub/UIStarholdCustomizationStorage.h"

#include "data/Equipment.h"
#include "entities/CindralLibrary.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipment.h"
#include "hub/Blueprint.h"
#include "hub/EntityEmpty.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightXP.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/StarholdConfig.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipment.h"
#include "hub/UILibrary.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdCustomizationStorageCategory.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdEntityRename.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIPrefabContainer.h"
#include "ui/hud/HUDEntityLife.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

// Null without a save or without hub data in it. Callers fetch the pointer anew each time instead
// of keeping it, as it belongs to the save state.
Saves::SaveDataStarhold* CurrentHub()
{
    const auto state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// The weapon and support slot kinds of the two fixed categories.
constexpr SLOT kWeaponSlots[] = {SLOT::HANDS, SLOT::WEAPON_LEFT, SLOT::WEAPON_RIGHT};
constexpr SLOT kSupportSlots[] = {SLOT::BACKPACK_1, SLOT::BACKPACK_2, SLOT::BACKPACK_3, SLOT::TENTACLE_LEFT,
                                  SLOT::TENTACLE_RIGHT};

// True when at least one kind is available; an empty list of available slots fits nothing. The
// array length is deduced, so both slot lists can share this.
template <std::size_t N>
bool FitsAny(const std::vector<SLOT>& available, const SLOT (&kinds)[N])
{
    return std::any_of(std::begin(kinds), std::end(kinds), [&](SLOT kind) {
        return std::find(available.begin(), available.end(), kind) != available.end();
    });
}

constexpr Brasswick::Engine::Color kFixedCategoryColor{190.0f / 255.0f, 184.0f / 255.0f, 162.0f / 255.0f, 1.0f};

// The blueprint's equipment built on the empty entity, when it can stand on a commander (it has
// the commander-model behaviour); otherwise none, with a warning naming it, so the storage never
// shows a tile that cannot be plugged.
std::shared_ptr<Dungeon::Data::EquipmentInstance> Stockable(const std::shared_ptr<Blueprint>& blueprint)
{
    if (!blueprint) return nullptr;
    const auto& asset = blueprint->GetEquipment();
    if (!asset) {
        Brasswick::Engine::Log::Warning("[UIStarholdCustomizationStorage] blueprint '" + blueprint->name +
                                        "' names no equipment: left out of the storage");
        return nullptr;
    }
    // This instance serves as a probe: Refresh reads its slots and its asset, but the categories
    // receive the blueprint.
    auto equipment = std::make_shared<Dungeon::Data::EquipmentInstance>(asset, true);
    equipment->Initialize(&EntityEmpty::blank);
    if (!equipment->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>()) {
        Brasswick::Engine::Log::Warning("[UIStarholdCustomizationStorage] equipment '" + asset->name + "' of blueprint '" +
                                        blueprint->name + "' has no commander-model behaviour: left out of the storage");
        return nullptr;
    }
    return equipment;
}

} // namespace

UIStarholdCustomizationStorage::UIStarholdCustomizationStorage() = default;
UIStarholdCustomizationStorage::~UIStarholdCustomizationStorage() = default;

// With a null commander the header stays as it was and the discipline categories are left out,
// while the two fixed categories are still built.
void UIStarholdCustomizationStorage::Refresh(std::shared_ptr<ForgewrightData> commander)
{
    forgewrightData = std::move(commander);
    if (forgewrightData) FillHeader(*forgewrightData);

    // The old target may be a tile of the list cleared next, so it is dropped here and
    // RefreshScrolls picks a new one.
    firstObjectStorage = nullptr;
    if (Dungeon::UI::UIPrefabContainer* list = StorageContainer()) list->Clear();

    // The two fixed categories: every unlocked blueprint whose equipment fits their slot kinds.
    std::vector<std::shared_ptr<Blueprint>> weapons;
    std::vector<std::shared_ptr<Blueprint>> support;
    Saves::SaveDataStarhold* hub = CurrentHub();
    // With this option on, equipment that some commander in the team already carries is left out
    // of the two fixed categories.
    const bool oneEach = hub && hub->Settings().TechWeaponOne();
    if (hub && hub->tech) {
        for (const auto& blueprint : hub->tech->GetUnlockedBlueprints()) {
            const auto equipment = Stockable(blueprint);
            if (!equipment) continue;
            if (oneEach && IsAlreadyEquipped(*equipment)) continue;
            // Stockable returns only equipment that has this behaviour, so the result is used
            // without a null test.
            const auto& available = equipment->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>()->GetAvailableSlots();
            // Two separate tests, so one blueprint can land in both lists: equipment that fits
            // HANDS and BACKPACK_1 appears under weapons and under support.
            if (FitsAny(available, kWeaponSlots)) weapons.push_back(blueprint);
            if (FitsAny(available, kSupportSlots)) support.push_back(blueprint);
        }
    }
    const auto term = [](const char* key) { return Boot::I2LocalizationManager::TranslateAndFormat(key); };
    // The fixed categories are added even when their lists are empty, unlike the discipline
    // categories below.
    AddCategory(term(kTermWeapons), kFixedCategoryColor, imgSectionWeaponsBG, imgSectionWeaponsIcon, weapons);
    AddCategory(term(kTermSupport), kFixedCategoryColor, imgSectionSupportBG, imgSectionSupportIcon, support);

    // A category per available discipline with unlocked equipment; the one-each option does not
    // apply to them.
    const SkillTree* tree = forgewrightData ? forgewrightData->GetSkillTree().get() : nullptr;
    if (tree) {
        const UILibrary* library = UILibrary::Instance();
        for (const auto& branch : tree->GetAvailableBranches()) {
            if (!branch) continue;
            std::vector<std::shared_ptr<Blueprint>> unlocked;
            for (const auto& blueprint : branch->GetUnlockedEquipments()) {
                // Only the check matters here: the instance is discarded and the blueprint is
                // kept.
                if (Stockable(blueprint)) unlocked.push_back(blueprint);
            }
            if (unlocked.empty()) continue;
            const Scene::ColorPair* pair = library ? library->GetColorPair(branch->skillType) : nullptr;
            // Without a library, or without a colour pair for this skill type, the category is
            // white.
            AddCategory(term(branch->branchName.c_str()), pair ? pair->mainColor : Brasswick::Engine::Color{1, 1, 1, 1},
                        branch->branchCategoryBackground, branch->branchCategoryImage, unlocked);
        }
    }

    UIStarhold* root = UIStarhold::instance.Get();
    // The routine runs on the hub's root when there is one, and on this panel otherwise. On the
    // root it can outlive the panel, which is why RefreshScrolls checks its own reference after
    // each wait.
    Brasswick::Engine::Component* host = root ? static_cast<Brasswick::Engine::Component*>(root) : this;
    host->StartRoutine(RefreshScrolls());
}

void UIStarholdCustomizationStorage::RefreshHeader()
{
    if (forgewrightData) FillHeader(*forgewrightData);
}

// The argument has to be the stored commander: the gauge and RefreshCost read forgewrightData
// instead of the parameter, so Refresh stores it before calling. Each widget is optional and is
// skipped when its path finds nothing.
void UIStarholdCustomizationStorage::FillHeader(ForgewrightData& commander)
{
    // The name as the info panel shows it: cleaned of what a saved file may hold, no stray blank.
    if (Brasswick::Engine::Label* label = Name()) label->SetText(UIStarholdEntityRename::ShownName(commander));
    if (Brasswick::Engine::Image* image = Portrait()) {
        // A commander without an identity keeps the portrait it had.
        if (const auto info = commander.GetInfo(); info && !info->avatarEnabled.empty()) {
            image->SetSpriteByName(info->avatarEnabled);
            image->SetMaterialName(info->matAvatar);
        }
    }
    if (Brasswick::Engine::Label* label = Level()) {
        label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(kTermLevel, {commander.level}));
    }
    if (UIStarholdForgewrightCustomizationGauge* gauge = CustomizationGauge()) gauge->Populate(forgewrightData, 0);
    RefreshCost();
    if (Dungeon::UI::HUDEntityLife* life = EntityLife()) UIStarholdEntityInfo::FillLife(*life, commander);
    if (Brasswick::Engine::Label* label = ButtonSkillTreeLabel()) {
        label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(
            StarholdConfig::CanLevelUp(commander) ? kTermLevelUp : kTermDisciplines));
    }
}

void UIStarholdCustomizationStorage::RefreshCost()
{
    UIStarholdCostHandler* counter = CostHandler();
    if (!counter || !forgewrightData) return;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const ForgewrightXP* xp = library ? library->forgewrightXpConfig.get() : nullptr;
    // A missing library or experience table counts as -1, the same as a negative answer from the
    // table: there is no price to show. A price of 0 is still shown.
    const int price = xp ? xp->GetXPForNextLevel(forgewrightData->level) : -1;
    if (price < 0) {
        counter->GetGameObject()->SetActive(false);
        return;
    }
    // An earlier call may have hidden the counter, for instance for a commander who had no next
    // level.
    counter->GetGameObject()->SetActive(true);
    // Only evaluate is on, so the number appears at once, without counting or sound, and takes the
    // colour for whether it can be paid.
    counter->Initialize(price, true, false, false, false, {});
}

void UIStarholdCustomizationStorage::AddCategory(const std::string& title, const Brasswick::Engine::Color& color,
                                                 const std::string& background, const std::string& icon,
                                                 const std::vector<std::shared_ptr<Blueprint>>& blueprints)
{
    Dungeon::UI::UIPrefabContainer* list = StorageContainer();
    // Without a list or a template name no category is made, and nothing is logged.
    if (!list || prCategory.empty()) return;
    auto* app = Brasswick::Engine::Application::Current();
    GameObject* made = app ? app->Scenes().Instantiate(prCategory, list->GetGameObject()) : nullptr;
    auto* category = made ? made->GetComponent<UIStarholdCustomizationStorageCategory>() : nullptr;
    if (!category) {
        Brasswick::Engine::Log::Error("[UIStarholdCustomizationStorage] field 'prCategory': '" + prCategory +
                                      "' makes no UIStarholdCustomizationStorageCategory");
        // The object was created under the list's own object, so it would stay there as a stray
        // child if it weren't destroyed.
        if (made) GameObject::Destroy(made);
        return;
    }
    list->Push(made->GetTransform());
    // The last argument brings a drag that starts on a blueprint tile back to this panel, where
    // OnBeginDragBlueprint passes it on to the item.
    category->Initialize(title, color, background, icon, blueprints, scrollbar, EquipmentInfoContainer(), false,
                         Brasswick::Delegates::Delegate<UIBlueprint*, Brasswick::Engine::PointerEventData&>(
                             this, &UIStarholdCustomizationStorage::OnBeginDragBlueprint));
}

// Returned in child order, which RefreshScrolls relies on to find the first usable tile.
std::vector<UIStarholdCustomizationStorageCategory*> UIStarholdCustomizationStorage::Categories() const
{
    std::vector<UIStarholdCustomizationStorageCategory*> found;
    const Dungeon::UI::UIPrefabContainer* list = StorageContainer();
    if (!list) return found;
    const GameObject& owner = *list->GetGameObject();
    for (std::size_t index = 0; index < owner.ChildCount(); ++index) {
        GameObject* child = owner.GetChild(index);
        // A child waiting to be destroyed is still among the children, so categories from before a
        // Refresh are filtered out here.
        if (!child || child->IsDestroyPending()) continue;
        if (auto* category = child->GetComponent<UIStarholdCustomizationStorageCategory>()) found.push_back(category);
    }
    return found;
}

// Looks through the equipment of every commander in the team, including the one on screen. Without
// a save or a team nothing counts as equipped.
bool UIStarholdCustomizationStorage::IsAlreadyEquipped(const Dungeon::Data::IEquipment& equipment)
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (!hub || !hub->team) return false;
    const auto asset = equipment.GetRefEquipment();
    for (const auto& commander : hub->team->forgewrightsData) {
        if (!commander) continue;
        for (const auto& carried : commander->GetEquipments()) {
            // Compares the underlying asset, because each instance is an object of its own: the
            // one Stockable has just built is never the one a commander carries.
            if (carried && carried->GetRefEquipment() == asset) return true;
        }
    }
    return false;
}

void UIStarholdCustomizationStorage::OnBeginDragBlueprint(UIBlueprint* tile, Brasswick::Engine::PointerEventData& eventData)
{
    UIEquipment* item = tile ? tile->GetEquipment() : nullptr;
    if (!item) return;
    // The pointer's drag now belongs to the item, so a slot's OnDrop finds a UIEquipment in
    // pointerDrag. The begin event went to the tile, therefore the item's own handler is called by
    // hand on the next line.
    eventData.pointerDrag = item->GetGameObject();
    item->OnBeginDrag(eventData);
}

Brasswick::Engine::Routine UIStarholdCustomizationStorage::RefreshScrolls()
{
    // The panel can be destroyed during a wait. From here on members are reached through this
    // reference, which is tested after each co_yield, and not through the bare this pointer.
    Brasswick::Engine::ObjectRef<UIStarholdCustomizationStorage> self(this);
    co_yield nullptr;
    if (!self) co_return;
    self->firstObjectStorage = nullptr;
    for (UIStarholdCustomizationStorageCategory* category : self->Categories()) {
        const auto tiles = category->Tiles();
        // Takes the first tile that isn't disabled, going through the categories in order: if all
        // weapons are disabled, it is the first enabled support tile. If there is none at all,
        // firstObjectStorage stays null.
        const auto found = std::find_if(tiles.begin(), tiles.end(), [](UIBlueprint* tile) {
            return tile->GetState() != UIBlueprint::STATE::DISABLE;
        });
        if (found != tiles.end()) {
            self->firstObjectStorage = (*found)->GetGameObject();
            break;
        }
    }
    co_yield nullptr;
    if (!self) co_return;
    // Done one frame after the target was chosen, for each scroll view below this panel; one
    // without content is passed over.
    for (Brasswick::Engine::ScrollRect* view : self->GetGameObject()->GetComponentsInChildren<Brasswick::Engine::ScrollRect>(true)) {
        if (Brasswick::Engine::RectTransform* content = view->Content()) {
            Brasswick::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        }
    }
}

void UIStarholdCustomizationStorage::OnEnable()
{
    Wire(true);
}

void UIStarholdCustomizationStorage::OnDisable()
{
    Wire(false);
    // After unwiring, the end of a drag in progress no longer reaches this panel, so scrolling is
    // turned back on here. Otherwise the list could come back locked.
    SetScrolling(true);
}

// Adds or removes the same three handlers. Removal builds its delegates again from the same object
// and method, so both directions share this code and can't drift apart.
void UIStarholdCustomizationStorage::Wire(bool add)
{
    UIEquipment::OnBeganDrag.Wire(add, Brasswick::Delegates::Delegate<UIEquipment*>(this, &UIStarholdCustomizationStorage::OnAnyBeganDrag));
    UIEquipment::OnStoppedDrag.Wire(add, Brasswick::Delegates::Delegate<UIEquipment*>(this, &UIStarholdCustomizationStorage::OnAnyStoppedDrag));
    StarholdConfig::OnResourceDataValueChanged.Wire(
        add, Brasswick::Delegates::Delegate<int>(this, &UIStarholdCustomizationStorage::OnCurrencyChanged));
}

// Reacts to the drag of any equipment item, also one that didn't come from this list, which is why
// the argument is ignored.
void UIStarholdCustomizationStorage::OnAnyBeganDrag(UIEquipment*) { SetScrolling(false); }
void UIStarholdCustomizationStorage::OnAnyStoppedDrag(UIEquipment*) { SetScrolling(true); }
void UIStarholdCustomizationStorage::OnCurrencyChanged(int) { RefreshCost(); }

void UIStarholdCustomizationStorage::SetScrolling(bool on)
{
    Brasswick::Engine::ScrollRect* view = ScrollView();
    if (!view) return;
    // Stopped before the view is disabled, so that leftover motion from a flick doesn't carry on
    // once it is enabled again.
    if (!on) view->StopMovement();
    view->SetEnabled(on);
}

// These lookups search by path on each call and keep no pointer, so a replaced child is found
// again; callers must expect null.
Brasswick::Engine::Label* UIStarholdCustomizationStorage::Name() const { return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), name); }
Brasswick::Engine::Image* UIStarholdCustomizationStorage::Portrait() const { return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), portrait); }
Brasswick::Engine::Label* UIStarholdCustomizationStorage::Level() const { return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), level); }
UIStarholdForgewrightCustomizationGauge* UIStarholdCustomizationStorage::CustomizationGauge() const
{
    return ChildPath::Find<UIStarholdForgewrightCustomizationGauge>(*GetGameObject(), customizationGauge);
}
Dungeon::UI::HUDEntityLife* UIStarholdCustomizationStorage::EntityLife() const
{
    return ChildPath::Find<Dungeon::UI::HUDEntityLife>(*GetGameObject(), hudEntityLife);
}
UIStarholdCostHandler* UIStarholdCustomizationStorage::CostHandler() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandler);
}
Brasswick::Engine::Label* UIStarholdCustomizationStorage::ButtonSkillTreeLabel() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), buttonSkillTreeLabel);
}
Dungeon::UI::UIPrefabContainer* UIStarholdCustomizationStorage::StorageContainer() const
{
    return ChildPath::Find<Dungeon::UI::UIPrefabContainer>(*GetGameObject(), storageContainer);
}
Brasswick::Engine::ScrollRect* UIStarholdCustomizationStorage::ScrollView() const
{
    return ChildPath::Find<Brasswick::Engine::ScrollRect>(*GetGameObject(), scrollRect);
}
GameObject* UIStarholdCustomizationStorage::EquipmentInfoContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), equipmentInfoContainer);
}

void UIStarholdCustomizationStorage::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIPanel::LoadFields(fields);
    // Each pair links a scene field to its member, and the current value is the default, so an
    // absent field changes nothing. The first pair is spelled out because the braces after it take
    // their type from it.
    for (auto [field, value] : {std::pair{"name", &name}, {"portrait", &portrait}, {"customizationGauge", &customizationGauge},
                                {"hudEntityLife", &hudEntityLife}, {"level", &level}, {"costHandler", &costHandler}, {"buttonSkillTreeLabel", &buttonSkillTreeLabel},
                                {"storageContainer", &storageContainer}, {"scrollRect", &scrollRect}, {"prCategory", &prCategory},
                                {"imgSectionWeaponsBG", &imgSectionWeaponsBG}, {"imgSectionWeaponsIcon", &imgSectionWeaponsIcon},
                                {"imgSectionSupportBG", &imgSectionSupportBG}, {"imgSectionSupportIcon", &imgSectionSupportIcon},
                                {"scrollbar", &scrollbar}, {"equipmentInfoContainer", &equipmentInfoContainer}}) {
        *value = fields.GetString(field, *value);
    }
    // An empty name is allowed, as AddCategory then makes nothing.
    if (!prCategory.empty()) fields.RequireTemplate("prCategory", prCategory);
}

// The component type checked for each path must match the one its lookup method asks for. A new
// child path therefore needs an entry in LoadFields, a check here and a lookup of the same type.
void UIStarholdCustomizationStorage::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "name", name, "Label");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "portrait", portrait, "Image");
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "level", level, "Label");
    ChildPath::Check<UIStarholdForgewrightCustomizationGauge>(fields, owner, "customizationGauge", customizationGauge,
                                                              "UIStarholdForgewrightCustomizationGauge");
    ChildPath::Check<Dungeon::UI::HUDEntityLife>(fields, owner, "hudEntityLife", hudEntityLife, "HUDEntityLife");
    ChildPath::Check<UIStarholdCostHandler>(fields, owner, "costHandler", costHandler, "UIStarholdCostHandler");
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "buttonSkillTreeLabel", buttonSkillTreeLabel, "Label");
    ChildPath::Check<Dungeon::UI::UIPrefabContainer>(fields, owner, "storageContainer", storageContainer, "UIPrefabContainer");
    ChildPath::Check<Brasswick::Engine::ScrollRect>(fields, owner, "scrollRect", scrollRect, "ScrollRect");
    ChildPath::CheckObject(fields, owner, "equipmentInfoContainer", equipmentInfoContainer);
}

} // namespace Cindral::Hub
