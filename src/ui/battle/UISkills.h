#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <array>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
}
namespace Cindral::Dungeon::Data {
class IEquipable;
class IEquipment;
class ISkill;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UI {

class IBtnEquipment;
class UIBtnLumivell;
class UIWeapon;

// The skill bar of the battle screen: the portrait of the unit whose turn it is, one button per
// displayed skill in the eight equipment slot frames, one run-time button per skill without
// equipment and per further skill of an item whose main skill holds its slot, the
// melee-engagement message and the unit's buff list. It decides nothing about what the unit may
// do: every button answers its skill's use checks.
// Hotkey indices (GetBtnEquipment): 0 melee weapon (HANDS), 1 and 2 the left and right ranged
// weapons, 3 to 5 the three backpack items, 6 and 7 the left and right tentacle items, 8 and 9
// the first two run-time buttons.
// Scene fields (paths below the bar's object; empty: none): "pivot", "imgPortrait",
// "weaponMelee", "weaponRangeLeft", "weaponRangeRight", "orbdrone", "backpackItem2",
// "backpackItem3", "tendrachLeft", "tendrachRight" (UIWeapon frames), "skillsContainer",
// "passiveContainer" (UISkillsPassiveContainer), "aggroMeleeContainer", "aggroMeleeText" (Label). A path naming nothing
// fails the load.
class UISkills : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr int SLOT_COUNT = 8;
    static constexpr int BUTTON_COUNT = 10;
    static constexpr float SHOW_DELAY = 0.5f;
    static constexpr const char* kAggroMeleeDisabled = "UI/AggroMeleeWeaponDisabled";
    static constexpr const char* kAggroMeleeWillDisabled = "UI/AggroMeleeWeaponWillDisabled";

    ~UISkills() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Hides the melee message, returns the run-time buttons and hides the data-net button; the
    // pivot stays as it is.
    void Hide() override;
    virtual void Display();
    // Shows the bar for the unit: its buttons, portrait and buff list.
    virtual void Display(Entities::INodeControllable* unit);
    void Show();
    // The pivot shows half a second later (while the bar lives).
    void ShowDelayed();
    // Rebuilds every button from the unit's equipped skills.
    virtual void Refresh(Data::IEquipable* unit);
    // The active run-time buttons re-evaluate.
    void RefreshSkills();
    // Every child of the skills container back through DestroyBtnSkill, last to first.
    void Clear();
    // The eight slot buttons show empty.
    void ResetSkills();
    // The run-time buttons (all, or those of the listed skills); the slot buttons are left alone.
    void Enable();
    void Enable(const std::vector<const Data::ISkill*>& skills);
    void Disable();
    void Disable(const std::vector<const Data::ISkill*>& skills);
    // Every active button of the bar (slots and run-time) holding the skill; Blur reaches all.
    void Focus(const Data::ISkill* skill);
    void Blur();
    void StartShiningAllSkills(const std::vector<const Data::ISkill*>& skills);
    void StopShiningAllSkills();
    // None outside 0 to 9, for an empty slot, a missing run-time button and before a Refresh.
    IBtnEquipment* GetBtnEquipment(int index) const;
    // The parent object of the top-left filled button; none when no button is filled.
    Brasswick::Engine::GameObject* GetFirstAvailableSkill() const;
    void ShowAggroMeleeDisable();
    void ShowAggroMeleeWillDisable();
    void HideAggroMelee();

    // What the last Refresh filled, gone buttons skipped.
    std::vector<IBtnEquipment*> GetBtnEquipmentsSkills() const;
    std::vector<IBtnEquipment*> GetAvailableBtnEquipments() const;
    // The frame of a slot index (0 to 7), or null.
    UIWeapon* GetWeapon(int slot) const;
    Brasswick::Engine::GameObject* GetPivot() const;
    Brasswick::Engine::GameObject* GetSkillsContainer() const;
    Brasswick::Engine::Image* GetPortrait() const;
    Brasswick::Engine::GameObject* GetAggroMeleeContainer() const;
    Brasswick::Engine::Label* GetAggroMeleeText() const;
    UIBtnLumivell* GetBtnLumivell() const { return btnLumivell.Get(); }

protected:
    // A new run-time button object for the skill; null when none can be made.
    virtual Brasswick::Engine::GameObject* InstanciatePrefabBtnSkill(Data::ISkill* skill) = 0;
    virtual std::string GetPrefabBtnSkill(Data::ISkill* skill) const = 0;
    virtual void DestroyBtnSkill(Brasswick::Engine::GameObject* button) = 0;
    virtual bool CanDisplaySkill(Data::ISkill* skill) const = 0;

    void Warn(const std::string& message) const;
    Brasswick::Engine::GameObject* Object(const std::string& path) const;

    std::string skillsContainer;

private:
    using ButtonRef = Brasswick::Engine::ObjectRef<Brasswick::Engine::Component>;

    // The button of the slot's frame (inactive children included); warns naming what is missing.
    IBtnEquipment* SlotButton(int slot, bool warn) const;
    void Fill(int slot, Data::IEquipment* equipment, Data::ISkill* skill);
    // A run-time button for the skill (and its item, when it has one) under the skills container.
    void AddRunTimeButton(Data::IEquipment* equipment, Data::ISkill* skill);
    void SetEnabled(bool enabled, const std::vector<const Data::ISkill*>* skills);
    // The active equipment buttons below the bar, in hierarchy order.
    std::vector<IBtnEquipment*> ActiveButtons() const;
    static IBtnEquipment* Live(const ButtonRef& ref);
    void SetAggroMelee(const char* term);

    std::string pivot;
    std::string imgPortrait;
    std::array<std::string, SLOT_COUNT> slots;
    std::string passiveContainer;
    std::string aggroMeleeContainer;
    std::string aggroMeleeText;

    std::vector<ButtonRef> btnEquipmentsSkills;
    std::vector<ButtonRef> availableBtnEquipments;
    Brasswick::Engine::ObjectRef<UIBtnLumivell> btnLumivell;
    bool refreshed = false;
};

} // namespace Cindral::Dungeon::UI
