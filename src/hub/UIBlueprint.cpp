/*
 * Runs a blueprint tile: it binds a blueprint, shows its icon and lock state, and answers
 * hovering, clicking and dragging. Binding makes a run-time copy of the equipment, iEquipment,
 * which supplies the slots, the roll-over choice and the selection sound, while the icon and
 * tooltip read the blueprint's own asset. Plugging never hands out that copy: Equip makes a
 * separate item widget, offers it to the customisation window and destroys it if no slot takes it.
 * Hover handlers are attached only while the tile is enabled, and the tooltip is created lazily by
 * the first hover that needs it.
 */
#include "hub/UIBlueprint.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourIcon.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "data/SkillSoundExtension.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/EntityEmpty.h"
#include "hub/UIEquipment.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UILibrary.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIObjectPath.h"

#include <algorithm>
#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

// A fresh run-time copy of the asset on the empty owner, its extra skills bound to it.
std::shared_ptr<Dungeon::Data::IEquipment> Fresh(const std::shared_ptr<Dungeon::Data::Equipment>& asset, bool cache)
{
    auto made = std::make_shared<Dungeon::Data::EquipmentInstance>(asset, cache);
    made->Initialize(&EntityEmpty::blank);
    return made;
}

} // namespace

UIBlueprint::UIBlueprint() = default;
UIBlueprint::~UIBlueprint() = default;

void UIBlueprint::Initialize()
{
    InitBlueprint();
    Refresh();
}

void UIBlueprint::Initialize(std::shared_ptr<Hub::Blueprint> blueprint)
{
    Blueprint = std::move(blueprint);
    Initialize();
}

// The old copy is dropped before any early return, so a tile rebound to null, or to a blueprint
// without equipment, keeps no slots or sounds of its previous item.
void UIBlueprint::InitBlueprint()
{
    iEquipment.reset();
    if (!Blueprint) return;
    if (!Blueprint->GetEquipment()) {
        // Content fault: the tile shows what it can (no icon, no tooltip).
        const Brasswick::Engine::Scene* scene = GetGameObject()->GetScene();
        Brasswick::Engine::Log::Warning("[UIBlueprint] " + (scene ? scene->Name() : std::string("?")) + "/" +
                                        GetGameObject()->Name() + ": field 'Blueprint' names '" + Blueprint->name +
                                        "', which has no equipment");
        return;
    }
    // The tile's own copy is made with the cache flag set; the items made by GetEquipment pass
    // false.
    iEquipment = Fresh(Blueprint->GetEquipment(), true);
    for (const auto& skill : iEquipment->GetAdditionalSkills()) {
        if (skill) skill->Initialize(iEquipment.get(), &EntityEmpty::blank);
    }
}

void UIBlueprint::Refresh()
{
    if (IsUnlocked() || forceUnlock) {
        Enable();
    } else {
        Disable();
    }
}

bool UIBlueprint::IsUnlocked() const { return Blueprint && Blueprint->IsUnlocked(); }

// A missing blueprint, equipment, icon behaviour or icon name all give nullopt, which Update takes
// as leaving the image alone.
std::optional<std::string> UIBlueprint::GetIcon() const
{
    // The conditional yields a temporary shared_ptr, and binding it to a const reference keeps it
    // alive until the function returns.
    const auto& equipment = Blueprint ? Blueprint->GetEquipment() : nullptr;
    const auto icons = equipment ? equipment->Get<Dungeon::Data::EquipmentBehaviourIcon>() : nullptr;
    if (!icons || icons->icon.empty()) return std::nullopt;
    return icons->icon;
}

std::vector<SLOT> UIBlueprint::GetSlots() const
{
    const auto model = iEquipment ? iEquipment->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>() : nullptr;
    return model ? model->GetAvailableSlots() : std::vector<SLOT>{};
}

// The new widget is the caller's to place or destroy, as Equip does. It goes under the canvas
// rather than the tile, and under the tile only when no canvas is found above it.
UIEquipment* UIBlueprint::GetEquipment()
{
    if (!Blueprint || !Blueprint->GetEquipment()) return nullptr;
    auto* canvas = GetGameObject()->GetComponentInParent<Brasswick::Engine::Canvas>();
    GameObject* parent = canvas ? canvas->GetGameObject() : GetGameObject();
    return UIEquipment::Create(parent, Fresh(Blueprint->GetEquipment(), false), nullptr, this);
}

Brasswick::Engine::Image* UIBlueprint::Icon() const { return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), icon); }

// The holder set by the list comes first, then the child path, then the tile itself, so the result
// is never null.
GameObject* UIBlueprint::TooltipParent() const
{
    if (GameObject* holder = tooltipHolder.Get()) return holder;
    GameObject* container = ChildPath::FindObject(*GetGameObject(), containerEquipmentInfo);
    return container ? container : GetGameObject();
}

Brasswick::Engine::Scrollbar* UIBlueprint::Scrollbar() const
{
    if (scrollbar.empty()) return nullptr;
    GameObject* found = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), scrollbar);
    return found ? found->GetComponent<Brasswick::Engine::Scrollbar>() : nullptr;
}

void UIBlueprint::OnEnable()
{
    UIStateButton::OnEnable();
    OnEnter.Add({this, &UIBlueprint::Entered});
    OnExit.Add({this, &UIBlueprint::Exited});
}

// Removes exactly the handlers OnEnable added; left in place, they would be added a second time at
// the next enabling.
void UIBlueprint::OnDisable()
{
    OnEnter.Remove({this, &UIBlueprint::Entered});
    OnExit.Remove({this, &UIBlueprint::Exited});
    // A tooltip placed outside the tile goes with it: it would stay behind, open, otherwise.
    if (!containerEquipmentInfo.empty() || tooltipHolder) {
        if (UIEquipmentInfos* tooltip = equipmentInfos.Get()) GameObject::Destroy(tooltip->GetGameObject());
        // Clearing the reference makes the next hover build a new tooltip. One parented to the
        // tile itself is kept and reused.
        equipmentInfos = nullptr;
    }
    UIStateButton::OnDisable();
}

void UIBlueprint::Start()
{
    // A tile already bound through Initialize has its copy and is not bound again.
    if (Blueprint && !iEquipment) Initialize();
    UIStateButton::Start();
}

void UIBlueprint::Update()
{
    if (Blueprint) {
        if (Brasswick::Engine::Image* image = Icon()) {
            // The name is compared first because this runs each frame: the sprite is set only when
            // it differs from the wanted one.
            if (const auto name = GetIcon(); name && image->SpriteName() != *name) UIEquipment::ShowIcon(image, *name);
        }
    }
}

void UIBlueprint::Entered(STATE state)
{
    if (state == STATE::DISABLE || silent) return;
    // The tooltip is built once and reused. If the library, the prefab instance or its component
    // is missing, the reference stays empty and the next hover tries again.
    if (!equipmentInfos) {
        const UILibrary* library = UILibrary::Instance();
        GameObject* parent = TooltipParent();
        GameObject* made = library ? library->Instantiate(library->PrEquipmentInfos(), parent) : nullptr;
        if (auto* tooltip = made ? made->GetComponent<UIEquipmentInfos>() : nullptr) {
            tooltip->Init(&parent->GetTransform());
            // Hidden until it has something to show.
            tooltip->Hide();
            equipmentInfos = tooltip;
        }
    }
    if (!Blueprint) return;
    const auto& asset = Blueprint->GetEquipment();
    // The sound depends on the slots offered: a list with WEAPON_RIGHT or HANDS plays the weapon
    // event, any other list the object event. Without the customisation behaviour no roll-over is
    // played.
    if (const auto model = iEquipment ? iEquipment->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>() : nullptr) {
        const auto& slots = model->GetAvailableSlots();
        const bool weapon = std::find(slots.begin(), slots.end(), SLOT::WEAPON_RIGHT) != slots.end() ||
                            std::find(slots.begin(), slots.end(), SLOT::HANDS) != slots.end();
        Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), weapon ? rollOverWeaponEvent : rollOverObjectEvent);
    }
    if (UIEquipmentInfos* tooltip = equipmentInfos.Get(); tooltip && asset) tooltip->Show(asset, autoPositioning);
    onPointerEnter.Invoke(Blueprint);
}

// Without a tooltip there is nothing to hide, and onPointerExit is not raised.
void UIBlueprint::Exited()
{
    if (silent || GetState() == STATE::DISABLE) return;
    UIEquipmentInfos* tooltip = equipmentInfos.Get();
    if (!tooltip) return;
    tooltip->Hide();
    onPointerExit.Invoke();
}

void UIBlueprint::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    UIStateButton::OnPointerClick(eventData);
    // Only a count of exactly 2 plugs the item; a count of 1 or 3 goes on to the purchase request.
    // That test asks the blueprint itself, so a tile shown unlocked by forceUnlock still raises
    // onClick while its blueprint is locked.
    if (eventData.clickCount == 2) {
        Equip();
        return;
    }
    if (Blueprint && !Blueprint->IsUnlocked()) onClick.Invoke(this);
}

// The widget must exist before the search, since IsForSlot is asked of it. From then on each
// failing exit has to destroy it, or it would stay behind on the canvas.
bool UIBlueprint::Equip()
{
    auto* window = dynamic_cast<UIStarholdWindowCustomization*>(UIStarhold::currentWindow);
    if (!window) return false;
    const std::vector<UIStarholdCustomizationSlot*> slots = window->GetCustomizationSlot(GetSlots());
    UIEquipment* item = GetEquipment();
    if (!item) return false;
    UIStarholdCustomizationSlot* target = nullptr;
    // Searching backwards picks the last free slot that fits. With three fitting slots of which
    // the last is taken, the second gets the item; if all are taken, the player is told so and
    // nothing is replaced.
    for (auto found = slots.rbegin(); found != slots.rend(); ++found) {
        if (item->IsForSlot((*found)->slot) && !(*found)->UiEquipment()) {
            target = *found;
            break;
        }
    }
    if (!target) {
        window->PlugForbidden(Boot::I2LocalizationManager::TranslateAndFormat(UIStarholdWindowCustomization::kTermUsed));
        item->Destroy();
        return false;
    }
    if (!window->PlugItemToForgewright(item, target)) {
        item->Destroy();
        return false;
    }
    return true;
}

bool UIBlueprint::EquipGamepad()
{
    if (!Equip()) return false;
    // The sound is optional: an item without a selection sound still counts as plugged.
    if (iEquipment) {
        if (const auto sound = Dungeon::Data::EquipmentSoundExtension::GetSelectionSound(*iEquipment)) {
            Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), *sound);
        }
    }
    return true;
}

void UIBlueprint::OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) { onBeginDrag.Invoke(this, eventData); }

// Movement during a drag needs no work here; the start of the drag was passed to the onBeginDrag
// listeners with its event data.
void UIBlueprint::OnDrag(Brasswick::Engine::PointerEventData&) {}

// Current values are passed as fallbacks, so the defaults set in the class serve for fields the
// scene omits. Blueprint is the one field read without a fallback.
void UIBlueprint::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    icon = fields.GetString("icon", icon);
    Blueprint = fields.GetAsset<Hub::Blueprint>("Blueprint");
    silent = fields.GetBool("silent", silent);
    rollOverObjectEvent = fields.GetString("rollOverObjectEvent", rollOverObjectEvent);
    rollOverWeaponEvent = fields.GetString("rollOverWeaponEvent", rollOverWeaponEvent);
    forceUnlock = fields.GetBool("forceUnlock", forceUnlock);
    containerEquipmentInfo = fields.GetString("containerEquipmentInfo", containerEquipmentInfo);
    scrollbar = fields.GetString("scrollbar", scrollbar);
    autoPositioning = fields.GetBool("autoPositioning", autoPositioning);
}

// Covers the two fields that are child paths of the tile. The scrollbar is a scene path and is
// looked up by Scrollbar when asked for.
void UIBlueprint::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "icon", icon, "Image");
    ChildPath::CheckObject(fields, owner, "containerEquipmentInfo", containerEquipmentInfo);
}

} // namespace Cindral::Hub
