#pragma once

#include "hub/SLOT.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Canvas;
class GameObject;
class GraphicRaycaster;
class Image;
class Routine;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Hub {

class UIEquipment;

// A customisation slot of the hub: the framed socket an equipment item is plugged into, with four
// clamps around it, a line to the model, a highlight and a row of energy points. While an item
// made for its kind is dragged it listens (cyan or red highlight by the window's silent plug
// check, alpha by distance); an empty listening slot under the pointer shows the item's cost and
// opens its clamps when the item fits. A drop asks the window to plug; a right click, or a press
// held `timeToHold` seconds, unplugs.
// Scene fields: "slot" (its SLOT number), child paths "imgBg", "imgBgLocked", "imgPart",
// "itemContainer" (the slot's own object when empty), "imgRollover", "imgTop", "imgRight",
// "imgBottom", "imgLeft", "imgLine", "fxPlug", "imgHold", "equipmentInfoContainer",
// "containerAugments"; "sprPartRef" (sprite), "prAugment" (point template); the sounds
// "equipEvent", "equipWeaponEvent", "equipObjectEvent", "openEvent"; "tweenSpeed", "timeToHold".
class UIStarholdCustomizationSlot : public Brasswick::Engine::Component,
                                    public Brasswick::Engine::IDropHandler,
                                    public Brasswick::Engine::IPointerEnterHandler,
                                    public Brasswick::Engine::IPointerExitHandler,
                                    public Brasswick::Engine::IPointerDownHandler,
                                    public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr const char* kRolloverEvent = "event:/UI/M_UI_sfx_Starhold_MenuRollover";
    static constexpr float kLineEmptyAlpha = 0.125f;
    static constexpr float kOpenDistance = -10.0f;
    static constexpr float kLockerDuration = 0.1f;
    static constexpr float kRolloverIdleAlpha = 0.1f;
    static constexpr float kNearAlpha = 0.9f;
    static constexpr float kFarAlpha = 0.5f;
    static constexpr float kFarDistance = 20.0f;
    static constexpr float kFxDelay = 0.25f;
    static constexpr float kCanvasKeep = 2.0f;
    static constexpr int kSortingOrder = 2;

    SLOT slot = SLOT::NONE;
    bool isListeningToItem = false;
    std::string imgBg;
    std::string imgBgLocked;
    std::string imgPart;
    std::string sprPartRef;
    std::string itemContainer;
    std::string imgRollover;
    std::string imgTop;
    std::string imgRight;
    std::string imgBottom;
    std::string imgLeft;
    // The item plugged into the slot; null when the slot is empty.
    Brasswick::Engine::ObjectRef<UIEquipment> uiEquipment;
    float tweenSpeed = 0.032f;
    std::string imgLine;
    std::string fxPlug;
    std::string imgHold;
    std::string equipmentInfoContainer;
    std::string equipEvent;
    std::string equipWeaponEvent;
    std::string equipObjectEvent;
    std::string openEvent;
    bool canPlug = false;
    std::string prAugment;
    std::string containerAugments;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Canvas> itemContainerCanvas;
    bool canUnplug = false;
    float timeToHold = 2.0f;
    float currentHold = 0.0f;

    // The item shown in the slot, or null when the slot is empty.
    UIEquipment* UiEquipment() const { return uiEquipment.Get(); }

    // Shows the commander's part for this kind (none: empty), silently, as on a selection.
    void Init(const std::shared_ptr<Dungeon::Data::IEquipment>& equipment);
    // The slot takes the item: sounds (unless filling initially), the item settles at its plugged
    // scale, the camera shakes when asked, then the plug animation runs.
    void Equip(UIEquipment& item, bool shake = true, bool initialFill = false);
    // The slot shows empty again (the item itself goes on its own).
    void UnEquip();
    // Unplugs the item among the slot's children, as a right click does.
    void UnplugEquipement();

    void SetStateDefault(bool animate);
    void SetStateLocked(bool animate);
    void SetStateAvailable(bool animate, bool force);
    // The clamps `distance` from the slot's edge (negative: outward).
    void MoveLockers(float distance, bool animate, float duration);
    void ShowAugments(const UIEquipment& item, bool evaluate);
    void HideAugments();

    void OnBeganDrag(UIEquipment* item);
    void OnUIEquipmentDrag(UIEquipment* item);
    void OnUIEquipmentEndDrag(UIEquipment* item);

    void OnDrop(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* Part(const std::string& path) const;
    Brasswick::Engine::GameObject* ItemContainer() const;
    Brasswick::Engine::GameObject* ContainerAugments() const;
    Brasswick::Engine::GameObject* FxPlug() const;
    // The energy points shown.
    int AugmentCount() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Brasswick::Engine::Routine EquipSequence();
    void Disarm();
    void Listen(bool add);

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GraphicRaycaster> itemContainerRaycaster;
    bool listening = false;
};

} // namespace Cindral::Hub
