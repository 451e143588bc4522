#pragma once

#include "framework/Delegates/Event.h"
#include "hub/SLOT.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "ui/buttons/UIStateButton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Image;
class Scrollbar;
class Transform;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Hub {

class Blueprint;
class UIEquipment;
class UIEquipmentInfos;

// A blueprint tile of the hub: a button standing for one blueprint wherever blueprints are
// listed. Hovering it shows the equipment tooltip and plays a roll-over; a single click on a
// locked tile asks for its purchase; a double click, or the gamepad's equip, plugs the item into
// the commander being customised. Scene fields: "icon" (child path of the icon image; empty:
// none), "Blueprint", "silent", "rollOverObjectEvent", "rollOverWeaponEvent", "forceUnlock",
// "containerEquipmentInfo" (child path; empty: the tile), "scrollbar" (scene path),
// "autoPositioning".
class UIBlueprint : public Dungeon::UI::UIStateButton,
                    public Brasswick::Engine::IBeginDragHandler,
                    public Brasswick::Engine::IDragHandler {
public:
    std::string icon;
    // The blueprint shown; null for an empty tile.
    std::shared_ptr<Hub::Blueprint> Blueprint;
    // A run-time copy of the blueprint's equipment, made by InitBlueprint.
    std::shared_ptr<Dungeon::Data::IEquipment> iEquipment;
    // The tile's tooltip, made on the first hover.
    Brasswick::Engine::ObjectRef<UIEquipmentInfos> equipmentInfos;
    Brasswick::Delegates::Event<std::shared_ptr<Hub::Blueprint>> onPointerEnter;
    Brasswick::Delegates::Event<> onPointerExit;
    Brasswick::Delegates::Event<UIBlueprint*> onClick;
    Brasswick::Delegates::Event<UIBlueprint*, Brasswick::Engine::PointerEventData&> onBeginDrag;
    // No tooltip, no roll-over sound, no hover callbacks.
    bool silent = false;
    std::string rollOverObjectEvent;
    std::string rollOverWeaponEvent;
    // Shows the tile as unlocked even when its blueprint is locked.
    bool forceUnlock = false;
    std::string containerEquipmentInfo;
    // Where the tooltip goes when set by the list holding the tile (outside the list's mask, so
    // the tooltip shows whole); takes the place of `containerEquipmentInfo`.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> tooltipHolder;
    // The scrollbar of the list the tile sits in: a scene path ("Root/Child"), optional.
    std::string scrollbar;
    bool autoPositioning = true;

    UIBlueprint();
    ~UIBlueprint() override;

    // The scrollbar at that path, or null.
    Brasswick::Engine::Scrollbar* Scrollbar() const;

    void Initialize();
    // Binds the tile to the blueprint (null: an empty tile).
    void Initialize(std::shared_ptr<Hub::Blueprint> blueprint);
    void InitBlueprint();
    // Enabled when unlocked or forced, else disabled.
    void Refresh();
    bool IsUnlocked() const;
    // The icon of the equipment's icon behaviour; none without equipment or icon.
    std::optional<std::string> GetIcon() const;
    // A new list of the slot kinds the item's commander-model behaviour offers.
    std::vector<SLOT> GetSlots() const;
    // A new item widget of a fresh copy of the equipment, under the nearest canvas; none
    // without equipment.
    UIEquipment* GetEquipment();
    void SetContainerEquipmentInfo(const std::string& path) { containerEquipmentInfo = path; }
    void SetTooltipHolder(Brasswick::Engine::GameObject* holder) { tooltipHolder = holder; }
    void SetAutoPositinning(bool value) { autoPositioning = value; }

    // Plugs a new item into the commander being customised, playing the item's selection
    // sound when it went in; true when it did.
    bool EquipGamepad();

    Brasswick::Engine::Image* Icon() const;
    Brasswick::Engine::GameObject* TooltipParent() const;

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A tile authored with its blueprint readies itself; others wait for Initialize.
    void Start() override;
    void Update() override;

private:
    void Entered(STATE state);
    void Exited();
    // The double-click and gamepad plug, only in the customisation window.
    bool Equip();
};

} // namespace Cindral::Hub
