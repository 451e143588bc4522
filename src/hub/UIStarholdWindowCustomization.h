#pragma once

#include "hub/SLOT.h"
#include "hub/UIStarholdScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {

class ForgewrightData;
class UIEquipment;
class UIStarholdCustomizationSlot;
class UIStarholdErrorMessage;

// The hub's customization screen, paired with the ship's customization sector (`StarholdSectorCustomization`).
// Here: the commander shown, its slots (every UIStarholdCustomizationSlot below the window, in
// hierarchy order) and the plug rule. Scene field "uiStarholdErrorMessage": the path of the
// hub error line (a UIStarholdErrorMessage) below the window.
class UIStarholdWindowCustomization : public UIStarholdScreen {
public:
    static constexpr const char* kTermUsed = "HUB/Customization_EquipmentEquip_Used";
    static constexpr const char* kTermForbidden = "HUB/Customization_EquipmentEquip_Forbidden";
    static constexpr float kErrorSeconds = 2.0f;

    // The commander shown, by its index in the hub team list; the team deck sets it on a click.
    int forgewrightIndex = 0;
    std::string uiStarholdErrorMessage;

    IStarholdSector* GetSector() override;

    // The squad's commander at `forgewrightIndex`, or none.
    std::shared_ptr<ForgewrightData> GetForgewright() const;
    // The window's slots whose kind is in `kinds`, in the window's slot order (a slot once per
    // matching entry of the list).
    std::vector<UIStarholdCustomizationSlot*> GetCustomizationSlot(const std::vector<SLOT>& kinds) const;

    // The plug rule: a free item, an empty slot, and the commander's energy left for the slot's
    // kind at least the item's plug cost. Unless silent, a refusal is shown.
    bool CanPlug(UIEquipment* item, UIStarholdCustomizationSlot* slot, bool silent);
    // The rule, then the commander takes the part for the slot's kind and the slot the item.
    bool PlugItemToForgewright(UIEquipment* item, UIStarholdCustomizationSlot* slot);
    // The commander loses the part of the slot's kind and the slot shows empty.
    void UnPlugItemToForgewright(UIStarholdCustomizationSlot* slot);
    // The error line shows the text for 2 s, then the hub glitches.
    void PlugForbidden(const std::string& text);

    UIStarholdErrorMessage* ErrorLine() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
