#pragma once

#include "hub/IUISkillMetaContainer.h"
#include "hub/SLOT.h"
#include "hub/UIStarholdScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Image;
class Routine;
}
namespace Cindral::Dungeon::UI {
class HUDTextInfo;
class UIPanel;
}

namespace Cindral::Hub {

class ForgewrightData;
class UIEquipment;
class UISkillsMeta;
class UIStarholdCustomizationSlot;
class UIStarholdCustomizationStorage;
class UIStarholdEntityInfo;
class UIStarholdErrorMessage;
class UIStarholdSkillTree;

// The hub's customization screen, paired with the ship's customization sector (`StarholdSectorCustomization`):
// one commander at a time is outfitted, by dragging equipment from the storage onto its slots
// within its energy budget. The window owns the plug rule and every change to the commander
// record; it never writes a save (the record reaches the file with the hub's next save).
// Scene fields (child paths below the window, each may be empty): "uiStarholdErrorMessage"
// (the hub error line), "skillTree" (UIStarholdSkillTree), "skills" (UISkillsMeta), "imgBG"
// (the dimmer behind the skill tree), "containerCustomizationSlots" (holder of the slots),
// "forgewrightCustomizationSlots" (list of the slots' paths, in search order; empty: every slot
// below the window in hierarchy order), "entityInfoPanel" (UIPanel), "storage"
// (UIStarholdCustomizationStorage), "FirstObjectDiscipline", "FirstObjectSlots" (gamepad focus
// targets), "hudTextInfoForgewrightCustomization" (a floating text panel, HUDTextInfo).
// Once created, the window hides its text panel and has the skill tree's level-up popup give the
// pad focus back to the discipline panel when it is cancelled.
class UIStarholdWindowCustomization : public UIStarholdScreen, public IUISkillMetaContainer {
public:
    static constexpr const char* kTermUsed = "HUB/Customization_EquipmentEquip_Used";
    static constexpr const char* kTermForbidden = "HUB/Customization_EquipmentEquip_Forbidden";
    static constexpr float kErrorSeconds = 2.0f;
    static constexpr const char* kSwitchSound = "event:/UI/M_UI_Hub_selection_Personnage_pour_Customisation";
    static constexpr const char* kSkillTreeOpenSound = "event:/UI/UI_HUB/M_UI_Bouton_SkillTree";
    static constexpr const char* kSkillTreeCloseSound = "event:/UI/UI_HUB/M_UI_Bouton_CLOSE_SkillTree";
    static constexpr float kDimmerAlpha = 0.95f;
    static constexpr float kDimmerSeconds = 0.5f;
    static constexpr int kFocusDelayFrames = 2;

    // The commander shown, by its index in the hub team list; the team deck sets it on a click.
    // Outside the list (negative, or past its end) there is nothing to show.
    int forgewrightIndex = 0;
    // The commander of the last selection.
    std::shared_ptr<ForgewrightData> forgewrightData;
    std::string hudTextInfoForgewrightCustomization;
    std::string uiStarholdErrorMessage;
    std::string skillTree;
    std::string skills;
    std::string imgBG;
    std::string containerCustomizationSlots;
    std::vector<std::string> forgewrightCustomizationSlots;
    std::string entityInfoPanel;
    std::string storage;
    std::string FirstObjectDiscipline;
    std::string FirstObjectSlots;

    UIStarholdWindowCustomization();
    ~UIStarholdWindowCustomization() override;

    IStarholdSector* GetSector() override;
    // The storage with no commander: the two fixed categories, the header untouched.
    void Init() override;
    void Select() override;
    void Leave() override;

    // The squad's commander at `forgewrightIndex`, or none.
    std::shared_ptr<ForgewrightData> GetForgewright() const;
    // The window's slots, in search order.
    std::vector<UIStarholdCustomizationSlot*> Slots() const;
    // The window's slots whose kind is in `kinds`, in the window's slot order (a slot once per
    // matching entry of the list).
    std::vector<UIStarholdCustomizationSlot*> GetCustomizationSlot(const std::vector<SLOT>& kinds) const;

    // The plug rule: a free item, an empty slot, and the commander's energy left for the slot's
    // kind at least the item's plug cost. Unless silent, a refusal is shown.
    bool CanPlug(UIEquipment* item, UIStarholdCustomizationSlot* slot, bool silent);
    // The rule, then the commander takes the part for the slot's kind (an augment counted when
    // it costs energy) and the slot the item; the views follow.
    bool PlugItemToForgewright(UIEquipment* item, UIStarholdCustomizationSlot* slot);
    // The commander loses the part of the slot's kind and the slot shows empty.
    void UnPlugItemToForgewright(UIStarholdCustomizationSlot* slot);
    // The error line shows the text for 2 s, then the hub glitches.
    void PlugForbidden(const std::string& text);

    void RefreshEntityInfo();
    void RefreshSkills();
    void RefreshStorage();
    // The storage header alone, on the commander it shows.
    void RefreshStorageHeader();

    // A toggle: opens the skill-tree panel over a dimmer, or closes it with its sound.
    void OpenSkillTree();
    void CloseSkillTree() { CloseSkillTree(true); }
    void CloseSkillTree(bool sound);
    void FocusFirstItemDiscipline();
    // The stand's level-up sequence, on the window.
    void LevelUp();

    void OnClickBtnPrevForgewright();
    void OnClickBtnNextForgewright();

    UISkillsMeta* GetSkillsMeta() const override;
    Dungeon::UI::HUDTextInfo* TextInfo() const;
    UIStarholdErrorMessage* ErrorLine() const;
    UIStarholdSkillTree* SkillTree() const;
    UIStarholdEntityInfo* EntityInfo() const;
    Brasswick::Engine::Image* ImgBG() const;
    Brasswick::Engine::GameObject* ContainerCustomizationSlots() const;
    Dungeon::UI::UIPanel* EntityInfoPanel() const;
    UIStarholdCustomizationStorage* Storage() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Switch(int step);
    void FocusStorage(int frames);
    void Listen(ForgewrightData& commander, bool add);
    void OnSkillTreeChangedSkills();
    void OnSkillTreeChangedStorage();
};

} // namespace Cindral::Hub
