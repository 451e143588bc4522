/*
 * Fills and drives the skill bar for one unit. Refresh picks the skills to show and puts each on a
 * fixed weapon slot or on a run-time button, recording them in lists that the later lookups read.
 * Buttons are kept as references and resolved on each use, so one that is gone is skipped. Child
 * objects are found by path at each call, and a path that finds nothing makes the step a no-op.
 * Enabling, focusing and shining act on the buttons present at that moment and are not remembered
 * for a later Refresh.
 */
#include "ui/battle/UISkills.h"
#include "ui/mission/UISkillsPassiveContainer.h"

#include "data/IEquipable.h"
#include "data/IEquipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillData.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "framework/Utils/TimeManager.h"
#include "hub/SLOT.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UIBtnLumivell.h"
#include "ui/battle/UIWeapon.h"
#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UIManager.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

// The position is the slot index. It has to agree with SlotOf, with the 0 and 1 that Refresh fills
// directly, and with `slots`, which LoadFields fills in this order.
constexpr std::array<const char*, UISkills::SLOT_COUNT> kSlotFields = {
    "weaponMelee", "weaponRangeLeft", "weaponRangeRight", "orbdrone",
    "backpackItem2", "backpackItem3", "tendrachLeft", "tendrachRight"};

// The slot index of a commander's equipment slot, or -1 (HEAD, TORSO...).
int SlotOf(Hub::SLOT slot)
{
    switch (slot) {
    case Hub::SLOT::HANDS: return 0;
    case Hub::SLOT::WEAPON_LEFT: return 1;
    case Hub::SLOT::WEAPON_RIGHT: return 2;
    // The first backpack slot lands on the "orbdrone" field; the other two go to the
    // "backpackItem" fields.
    case Hub::SLOT::BACKPACK_1: return 3;
    case Hub::SLOT::BACKPACK_2: return 4;
    case Hub::SLOT::BACKPACK_3: return 5;
    case Hub::SLOT::TENTACLE_LEFT: return 6;
    case Hub::SLOT::TENTACLE_RIGHT: return 7;
    default: return -1;
    }
}

bool Listed(const std::vector<const Data::ISkill*>& skills, const Data::ISkill* skill)
{
    // A null skill is never listed, so a button without a skill is left out of filtered calls.
    return skill && std::find(skills.begin(), skills.end(), skill) != skills.end();
}

bool Active(const IBtnEquipment* button)
{
    const GameObject* object = button ? button->GetGameObject() : nullptr;
    return object && object->ActiveInHierarchy();
}

} // namespace

UISkills::~UISkills() = default;

void UISkills::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current path is passed as the default, so a field that is absent keeps it.
    const auto read = [&fields](std::string_view name, std::string& path) { path = fields.GetString(name, path); };
    read("pivot", pivot);
    read("imgPortrait", imgPortrait);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) read(kSlotFields[static_cast<std::size_t>(slot)], slots[static_cast<std::size_t>(slot)]);
    read("skillsContainer", skillsContainer);
    read("passiveContainer", passiveContainer);
    read("aggroMeleeContainer", aggroMeleeContainer);
    read("aggroMeleeText", aggroMeleeText);
}

void UISkills::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // Each path is checked for the type its getter looks up, so a changed type has to change in
    // both places.
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "pivot", pivot);
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgPortrait", imgPortrait, "Image");
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        ChildPath::Check<UIWeapon>(fields, owner, kSlotFields[index], slots[index], "UIWeapon");
    }
    ChildPath::CheckObject(fields, owner, "skillsContainer", skillsContainer);
    ChildPath::Check<UISkillsPassiveContainer>(fields, owner, "passiveContainer", passiveContainer, "UISkillsPassiveContainer");
    ChildPath::CheckObject(fields, owner, "aggroMeleeContainer", aggroMeleeContainer);
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "aggroMeleeText", aggroMeleeText, "Label");
}

void UISkills::Warn(const std::string& message) const
{
    Brasswick::Engine::Log::Warning("UISkills \"" + GetGameObject()->Name() + "\": " + message);
}

GameObject* UISkills::Object(const std::string& path) const
{
    return ChildPath::FindObject(*GetGameObject(), path);
}

UIWeapon* UISkills::GetWeapon(int slot) const
{
    if (slot < 0 || slot >= SLOT_COUNT) return nullptr;
    return ChildPath::Find<UIWeapon>(*GetGameObject(), slots[static_cast<std::size_t>(slot)]);
}
GameObject* UISkills::GetPivot() const { return Object(pivot); }
GameObject* UISkills::GetSkillsContainer() const { return Object(skillsContainer); }
Brasswick::Engine::Image* UISkills::GetPortrait() const { return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imgPortrait); }
GameObject* UISkills::GetAggroMeleeContainer() const { return Object(aggroMeleeContainer); }
Brasswick::Engine::Label* UISkills::GetAggroMeleeText() const { return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), aggroMeleeText); }

IBtnEquipment* UISkills::Live(const ButtonRef& ref)
{
    // The list holds components, and the interface is reached by a cross cast. The result is null
    // when the component is gone.
    return dynamic_cast<IBtnEquipment*>(ref.Get());
}

IBtnEquipment* UISkills::SlotButton(int slot, bool warn) const
{
    // The table is read before GetWeapon checks the range, so callers must pass a slot from 0 to
    // SLOT_COUNT - 1. Only Fill asks for warnings; resets and lookups treat a missing button as
    // normal.
    const char* field = kSlotFields[static_cast<std::size_t>(slot)];
    UIWeapon* frame = GetWeapon(slot);
    if (!frame) {
        if (warn) Warn(std::string("slot '") + field + "' is not set: it gets no button");
        return nullptr;
    }
    auto* button = frame->GetGameObject()->GetComponentInChildren<IBtnEquipment>(true);
    if (!button && warn) Warn(std::string("slot '") + field + "' frame '" + frame->GetGameObject()->Name() + "' holds no equipment button");
    return button;
}

void UISkills::Hide()
{
    // The pivot stays active and the slot buttons keep their contents: only the melee notice, the
    // children of the skills container and btnLumivell go.
    HideAggroMelee();
    Clear();
    if (UIBtnLumivell* lumivell = btnLumivell.Get()) lumivell->Hide();
}

void UISkills::Display()
{
    Show();
}

void UISkills::Display(Entities::INodeControllable* unit)
{
    Display();
    Refresh(unit);
    // Without a unit the bar is shown emptied, while the portrait and the buffs stay as they were.
    if (!unit) return;
    if (Brasswick::Engine::Image* portrait = GetPortrait()) {
        Brasswick::Engine::Sprite* sprite = unit->GetAvatarNormal();
        // The unit hands out a plain pointer, so the portrait gets a sprite of its own to share.
        portrait->SetSprite(sprite ? std::make_shared<Brasswick::Engine::Sprite>(*sprite) : nullptr);
        // A unit without an avatar shows no portrait rather than a blank square.
        portrait->GetGameObject()->SetActive(sprite != nullptr);
        Brasswick::Engine::Material* material = unit->GetAvatarMaterial();
        portrait->SetMaterialName(material ? material->name : std::string());
    }
    if (auto* buffs = GetGameObject()->GetComponentInChildren<UIBuffInfoContainer>(true)) {
        buffs->Populate(dynamic_cast<Entities::INodeBuffable*>(unit));
    }
}

void UISkills::Show()
{
    if (GameObject* root = GetPivot()) root->SetActive(true);
    if (GameObject* container = GetSkillsContainer()) container->SetActive(true);
    // Searched under the canvas, inactive objects included, until found; afterwards the reference
    // is reused.
    if (!btnLumivell) {
        if (Brasswick::Engine::Canvas* canvas = UIManager::canvas.Get()) {
            btnLumivell = canvas->GetGameObject()->GetComponentInChildren<UIBtnLumivell>(true);
        }
    }
    if (UIBtnLumivell* lumivell = btnLumivell.Get()) lumivell->Show();
}

void UISkills::ShowDelayed()
{
    // The bar may be gone when the delay ends, so the callback holds a reference rather than
    // `this`.
    Brasswick::Engine::ObjectRef<UISkills> self(this);
    Brasswick::Utils::TimeManager::Delay(SHOW_DELAY, [self] {
        if (UISkills* bar = self.Get()) {
            if (GameObject* root = bar->GetPivot()) root->SetActive(true);
        }
    });
}

void UISkills::Fill(int slot, Data::IEquipment* equipment, Data::ISkill* skill)
{
    IBtnEquipment* button = SlotButton(slot, true);
    if (!button) return;
    button->Initialize(equipment, skill);
    // A slot filled twice lists its button twice; GetBtnEquipment and GetFirstAvailableSkill give
    // the same answer either way.
    availableBtnEquipments.emplace_back(dynamic_cast<Brasswick::Engine::Component*>(button));
}

void UISkills::Refresh(Data::IEquipable* unit)
{
    // The old buttons and both lists are cleared before the null check, so a null unit leaves an
    // empty bar and no stale entries for the lookups.
    Clear();
    ResetSkills();
    btnEquipmentsSkills.clear();
    availableBtnEquipments.clear();
    refreshed = true;
    if (!unit) return;
    using TYPE = Data::SkillBehaviourType::TYPE;
    // Collected completely before any button is made, because mainSkillOf has to see all the shown
    // skills to tell an item's main skill from its further ones.
    std::vector<Data::ISkill*> shown;
    for (const std::shared_ptr<Data::ISkill>& owned : unit->GetEquipedSkills()) {
        Data::ISkill* skill = owned.get();
        if (!skill || !skill->Get<Data::SkillBehaviourMainBar>() || !CanDisplaySkill(skill)) continue;
        const Data::SkillBehaviourType* type = skill->GetBehaviourType();
        if (type && type->Is(TYPE::ACTION) && !type->Is(TYPE::NOT_DISPLAYED)) shown.push_back(skill);
    }
    // A commander's item shows its main skill on its slot: the first of its own skills that is
    // shown, else the first shown skill it carries. Each further one (the drone cradle's second
    // skill) gets a run-time button of its own, so every skill the item carries can be used.
    const auto mainSkillOf = [&shown](Data::IEquipment& equipment) -> const Data::ISkill* {
        // The item's own order wins over the order in `shown`. With own skills A and B, A not
        // shown, and `shown` holding C then B, all from this item, B takes the slot and C gets a
        // run-time button.
        for (const std::shared_ptr<Data::ISkill>& own : equipment.GetAdditionalSkills()) {
            if (std::find(shown.begin(), shown.end(), own.get()) != shown.end()) return own.get();
        }
        for (const Data::ISkill* skill : shown) {
            if (skill->GetEquipment() == &equipment) return skill;
        }
        return nullptr;
    };
    for (Data::ISkill* skill : shown) {
        // Never null here: the loop above let in only skills that have a type.
        const Data::SkillBehaviourType* type = skill->GetBehaviourType();
        Data::IEquipment* equipment = skill->GetEquipment();
        if (!equipment) {
            AddRunTimeButton(nullptr, skill);
        } else if (!equipment->Get<Data::EquipmentBehaviourModelCustomizeForgewright>()) {
            // Equipment without the customize behaviour shows base attacks only, melee on slot 0
            // and ranged on slot 1. Its other skills get no button.
            const Data::SkillBehaviourTag* tag = skill->GetBehaviourTag();
            const bool baseAttack = tag && tag->Has(Data::SkillBehaviourTag::TAG::BASE_ATTACK);
            if (baseAttack && type->Is(TYPE::ATTACK_MELEE)) Fill(0, equipment, skill);
            if (baseAttack && type->Is(TYPE::ATTACK_RANGE)) Fill(1, equipment, skill);
        } else {
            const Data::SkillData* data = skill->GetData();
            const int slot = SlotOf(data ? data->GetEquipmentSlot() : Hub::SLOT::NONE);
            // A skill with no data, or with an equipment slot that SlotOf does not map, gets no
            // button.
            if (slot < 0) continue;
            if (mainSkillOf(*equipment) == skill) Fill(slot, equipment, skill);
            else AddRunTimeButton(equipment, skill);
        }
    }
}

void UISkills::AddRunTimeButton(Data::IEquipment* equipment, Data::ISkill* skill)
{
    GameObject* made = InstanciatePrefabBtnSkill(skill);
    auto* button = made ? made->GetComponentInChildren<IBtnEquipment>(true) : nullptr;
    if (!button) {
        if (made) Warn("run-time button '" + made->Name() + "' holds no equipment button");
        return;
    }
    button->Initialize(equipment, skill);
    auto* component = dynamic_cast<Brasswick::Engine::Component*>(button);
    // Recorded in both lists. The position in this one fixes the button's index in
    // GetBtnEquipment, so the order of the shown skills matters.
    btnEquipmentsSkills.emplace_back(component);
    availableBtnEquipments.emplace_back(component);
}

void UISkills::RefreshSkills()
{
    for (const ButtonRef& ref : btnEquipmentsSkills) {
        IBtnEquipment* button = Live(ref);
        // Covers run-time buttons only, and skips one that is inactive itself or sits under an
        // inactive parent.
        if (Active(button)) button->Refresh();
    }
}

void UISkills::Clear()
{
    GameObject* container = GetSkillsContainer();
    if (!container) return;
    // Runs from the last child to the first, so a child leaving the container does not shift those
    // still to be visited. The lists are not touched here; Refresh empties them itself.
    for (std::size_t index = container->ChildCount(); index-- > 0;) {
        if (GameObject* child = container->GetChild(index)) DestroyBtnSkill(child);
    }
}

void UISkills::ResetSkills()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Inactive buttons are emptied too, so a hidden slot does not keep the previous unit's
        // skill.
        if (IBtnEquipment* button = SlotButton(slot, false)) button->Empty();
    }
}

// Acts on active buttons under the skills container only. A null `skills` means no filter, while
// an empty list matches nothing and changes no button.
void UISkills::SetEnabled(bool enabled, const std::vector<const Data::ISkill*>* skills)
{
    GameObject* container = GetSkillsContainer();
    if (!container) return;
    for (std::size_t index = 0; index < container->ChildCount(); ++index) {
        GameObject* child = container->GetChild(index);
        auto* button = child ? child->GetComponentInChildren<IBtnEquipment>(false) : nullptr;
        if (!button) continue;
        if (skills && !Listed(*skills, button->GetSkill())) continue;
        if (enabled) button->Enable();
        else button->Disable();
    }
}

void UISkills::Enable() { SetEnabled(true, nullptr); }
void UISkills::Enable(const std::vector<const Data::ISkill*>& skills) { SetEnabled(true, &skills); }
void UISkills::Disable() { SetEnabled(false, nullptr); }
void UISkills::Disable(const std::vector<const Data::ISkill*>& skills) { SetEnabled(false, &skills); }

std::vector<IBtnEquipment*> UISkills::ActiveButtons() const
{
    // Searches the whole bar, slots and run-time buttons alike, but leaves out inactive ones.
    return GetGameObject()->GetComponentsInChildren<IBtnEquipment>(false);
}

void UISkills::Focus(const Data::ISkill* skill)
{
    for (IBtnEquipment* button : ActiveButtons()) {
        // Other buttons keep their focus, so moving it takes a Blur first. A null skill focuses
        // nothing, not even a button that has no skill.
        if (skill && button->GetSkill() == skill) button->Focus();
    }
}

void UISkills::Blur()
{
    for (IBtnEquipment* button : ActiveButtons()) button->Blur();
}

void UISkills::StartShiningAllSkills(const std::vector<const Data::ISkill*>& skills)
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        IBtnEquipment* button = SlotButton(slot, false);
        // GetWeapon cannot return null here, since SlotButton found the button through the same
        // frame.
        if (button && Listed(skills, button->GetSkill())) GetWeapon(slot)->StartShining();
    }
}

void UISkills::StopShiningAllSkills()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Takes no list: every frame is stopped, whatever skill its button holds now.
        if (UIWeapon* frame = GetWeapon(slot)) frame->StopShining();
    }
}

IBtnEquipment* UISkills::GetBtnEquipment(int index) const
{
    // Indices below SLOT_COUNT are the fixed slots and the rest count through the run-time
    // buttons, so SLOT_COUNT + 1 is the second of those. Before the first Refresh there is no
    // answer.
    if (!refreshed || index < 0 || index >= BUTTON_COUNT) return nullptr;
    if (index < SLOT_COUNT) {
        IBtnEquipment* button = SlotButton(index, false);
        if (!button) return nullptr;
        // The frame's button exists even when its slot is empty; only one that the last Refresh
        // filled counts.
        for (const ButtonRef& ref : availableBtnEquipments) {
            if (Live(ref) == button) return button;
        }
        return nullptr;
    }
    const auto run = static_cast<std::size_t>(index - SLOT_COUNT);
    if (run >= btnEquipmentsSkills.size()) return nullptr;
    // A button that is gone gives null at its own index, and those after it keep theirs.
    IBtnEquipment* button = Live(btnEquipmentsSkills[run]);
    // A run-time button taken back to its pool (or hidden) is inactive until spawned again.
    const GameObject* container = GetSkillsContainer();
    // The walk stops at the container, so hiding the bar itself does not matter, only the button
    // or an object wrapped around it.
    for (const GameObject* at = button ? button->GetGameObject() : nullptr; at && at != container; at = at->Parent()) {
        if (!at->ActiveSelf()) return nullptr;
    }
    return button;
}

GameObject* UISkills::GetFirstAvailableSkill() const
{
    std::vector<GameObject*> parents;
    for (const ButtonRef& ref : availableBtnEquipments) {
        IBtnEquipment* button = Live(ref);
        GameObject* parent = button && button->GetGameObject() ? button->GetGameObject()->Parent() : nullptr;
        if (parent) parents.push_back(parent);
    }
    if (parents.empty()) return nullptr;
    GameObject* kept = nullptr;
    for (GameObject* parent : parents) {
        // The first pass finds the highest parent; on equal heights the earlier one stays.
        if (!kept || parent->GetTransform().Position().y > kept->GetTransform().Position().y) kept = parent;
    }
    for (GameObject* parent : parents) {
        // The second pass moves left whatever the height, but only by more than 0.5, so small
        // offsets within a column do not count. From (0,2), (3,5) and (1,4) the first pass keeps
        // (3,5), then 0 < 2.5 moves it to (0,2), where it stays.
        if (parent->GetTransform().Position().x < kept->GetTransform().Position().x - 0.5f) kept = parent;
    }
    return kept;
}

void UISkills::SetAggroMelee(const char* term)
{
    GameObject* container = GetAggroMeleeContainer();
    if (!container) return;
    // The container is shown even when the label is not found; without the container nothing
    // happens.
    container->SetActive(true);
    if (Brasswick::Engine::Label* text = GetAggroMeleeText()) text->SetRichText(Boot::I2LocalizationManager::TranslateAndFormat(term));
}

void UISkills::ShowAggroMeleeDisable() { SetAggroMelee(kAggroMeleeDisabled); }
void UISkills::ShowAggroMeleeWillDisable() { SetAggroMelee(kAggroMeleeWillDisabled); }

void UISkills::HideAggroMelee()
{
    if (GameObject* container = GetAggroMeleeContainer()) container->SetActive(false);
}

std::vector<IBtnEquipment*> UISkills::GetBtnEquipmentsSkills() const
{
    std::vector<IBtnEquipment*> found;
    for (const ButtonRef& ref : btnEquipmentsSkills) {
        // Buttons that are gone are left out, so a position here can differ from the one
        // GetBtnEquipment counts by.
        if (IBtnEquipment* button = Live(ref)) found.push_back(button);
    }
    return found;
}

std::vector<IBtnEquipment*> UISkills::GetAvailableBtnEquipments() const
{
    std::vector<IBtnEquipment*> found;
    for (const ButtonRef& ref : availableBtnEquipments) {
        // In the order Refresh filled them, slots and run-time buttons mixed.
        if (IBtnEquipment* button = Live(ref)) found.push_back(button);
    }
    return found;
}

} // namespace Cindral::Dungeon::UI
