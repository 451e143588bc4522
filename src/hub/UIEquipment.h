#pragma once

#include "framework/Delegates/Event.h"
#include "hub/SLOT.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Image;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::Data {
class EquipmentBehaviourModelCustomizeForgewright;
class IEquipment;
}

namespace Cindral::Hub {

class UIBlueprint;
class UIEquipmentInfos;
class UIStarholdCustomizationSlot;

// An equipment item of the hub's customisation screen: the icon dragged from the storage to a
// slot, that sits in the slot while plugged and unplugs itself through the customisation window.
// Scene fields (child paths): "container" (the scaled part), "imgBg" (the pointer target),
// "imgHalo", "imgIcon"; the sound paths "rollOverObjectEvent", "rollOverWeaponEvent" (authored,
// not played by the item), "beginDragObjectEvent", "beginDragWeaponEvent", "dropFailEvent",
// "unEquipEvent".
class UIEquipment : public Brasswick::Engine::Component,
                    public Brasswick::Engine::IBeginDragHandler,
                    public Brasswick::Engine::IDragHandler,
                    public Brasswick::Engine::IEndDragHandler,
                    public Brasswick::Engine::IPointerEnterHandler,
                    public Brasswick::Engine::IPointerExitHandler {
public:
    enum class STATE : std::int32_t { NONE = 0, PLUGGED = 1 };
    static constexpr float kPluggedScale = 0.9f;
    static constexpr float kDragLoopFade = 2.0f;

    // Raised by every item at the start, each move and the end of its drag (the names beside the
    // drag handlers'); the slots and the storage listen while enabled.
    static inline Brasswick::Delegates::Event<UIEquipment*> OnBeganDrag;
    static inline Brasswick::Delegates::Event<UIEquipment*> OnBeingDrag;
    static inline Brasswick::Delegates::Event<UIEquipment*> OnStoppedDrag;

    STATE state = STATE::NONE;
    std::string container;
    std::string imgBg;
    std::string imgHalo;
    std::string imgIcon;
    Brasswick::Engine::ObjectRef<UIStarholdCustomizationSlot> slot;
    std::shared_ptr<Dungeon::Data::IEquipment> iEquipment;
    std::shared_ptr<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright> custoBhv;
    Brasswick::Engine::ObjectRef<UIEquipmentInfos> equipmentInfos;
    std::string rollOverObjectEvent;
    std::string rollOverWeaponEvent;
    std::string beginDragObjectEvent;
    std::string beginDragWeaponEvent;
    std::string dropFailEvent;
    std::string unEquipEvent;
    Brasswick::Engine::ObjectRef<UIBlueprint> uiBlueprintRef;
    // False for an item that only shows what a commander wears (the information panel's list):
    // it never starts a drag, so it can never be dropped as a second copy.
    bool draggable = true;
    bool equipmentInfoAutoPositioning = true;

    UIEquipment();
    ~UIEquipment() override;

    // A new item from the UI library's equipment template under the parent; PLUGGED with a
    // slot. None when the template cannot be made.
    static UIEquipment* Create(Brasswick::Engine::GameObject* parent, std::shared_ptr<Dungeon::Data::IEquipment> equipment,
                               UIStarholdCustomizationSlot* slot, UIBlueprint* origin);

    float DefaultScale() const { return state == STATE::PLUGGED ? kPluggedScale : 1.0f; }
    Dungeon::Data::IEquipment* GetEquipment() const { return iEquipment.get(); }
    UIEquipmentInfos* GetEquipmentInfo() const { return equipmentInfos.Get(); }
    void SetEquipmentInfoAutoPositioning(bool value) { equipmentInfoAutoPositioning = value; }
    // The slot kinds its commander-model behaviour offers; none without one.
    std::vector<SLOT> GetSlots() const;
    bool IsForSlot(SLOT kind) const;
    // The slot took the item: PLUGGED, at the plugged scale.
    void SetPlugged(UIStarholdCustomizationSlot* holder);
    // Shows the icon on the image when the sprite exists (an atlas name or a content picture);
    // false and the image untouched otherwise.
    static bool ShowIcon(Brasswick::Engine::Image* image, const std::string& name);
    // Whether the weapon drag loop is playing.
    bool IsDragLoopPlaying() const;
    // The weapon drag loop, if playing, fades out over 2 s (a slot took the item).
    void StopDragLoop() { FadeDragLoop(); }

    void OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    // Only a plugged item in a slot other than the first backpack (the drone's, never emptied).
    void Unplug();
    void Destroy();

    void DispatchItemBeganDrag();
    void DispatchItemBeingDrag();
    void DispatchItemStoppedDrag();

    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::Image* ImgBg() const;
    Brasswick::Engine::Image* ImgHalo() const;
    Brasswick::Engine::Image* ImgIcon() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyScale();
    // The weapon drag loop goes on fading for 2 s on a keeper of its own, whatever becomes of
    // the item.
    void FadeDragLoop();

    std::unique_ptr<Brasswick::Sound::FmodEventInstance> instanceBeginDragWeaponEvent;
    bool dragging = false;
};

} // namespace Cindral::Hub
