#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::UI {
class UIPanel;
}

namespace Cindral::Hub {

class MissionReward;
class UIBlueprint;

// One reward of a mission's goal panel: its icon fitted into 72 x 72 (aspect kept), its
// quantity ("-" shows none), the ship-tech or blueprint background by kind, and on hover its
// description popup; a blueprint reward also binds its blueprint tile, whose tooltip opens on
// hover, and plays the weapon roll-over for a right-hand or hands part (the object roll-over
// for any other commander part). The popup is moved under the canvas 0.1 s after Setup and
// goes with the item.
// Scene fields (child paths): "icon", "shipTechBG", "blueprintBG" (images), "quantity",
// "tierText", "descriptionText" (labels), "tierIndicator" (object), "descriptionPopup"
// (UIPanel), "blueprintTile" (UIBlueprint); "rollOverObjectEvent", "rollOverWeaponEvent"
// (sound event paths). Each part is optional and skipped when missing.
class UIStarholdRewardItem : public Brasswick::Engine::Component,
                             public Brasswick::Engine::IPointerEnterHandler,
                             public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr float kIconMax = 72.0f;
    static constexpr float kDetachDelay = 0.1f;

    std::string icon;
    std::string quantity;
    std::string shipTechBG;
    std::string blueprintBG;
    std::string tierIndicator;
    std::string tierText;
    std::string descriptionPopup;
    std::string descriptionText;
    std::string blueprintTile;
    std::string rollOverObjectEvent;
    std::string rollOverWeaponEvent;
    bool hasDescription = false;
    std::shared_ptr<MissionReward> reward;

    // Fills the item for the reward; none leaves it as it is.
    void Setup(std::shared_ptr<MissionReward> shown);
    void SetDescription(const MissionReward& shown);

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* Icon() const;
    Brasswick::Engine::Label* Quantity() const;
    Brasswick::Engine::Image* ShipTechBG() const;
    Brasswick::Engine::Image* BlueprintBG() const;
    Brasswick::Engine::GameObject* TierIndicator() const;
    Brasswick::Engine::Label* TierText() const;
    // Found once, before it is moved under the canvas.
    Dungeon::UI::UIPanel* DescriptionPopup();
    Brasswick::Engine::Label* DescriptionText();
    UIBlueprint* BlueprintTile() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnDestroy() override;

private:
    void FitIcon(Brasswick::Engine::Image& image) const;
    // A warning naming scene, object and field.
    void Warn(const char* field, const std::string& what) const;

    Brasswick::Engine::ObjectRef<Dungeon::UI::UIPanel> popup;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> popupText;
    bool popupFound = false;
};

} // namespace Cindral::Hub
