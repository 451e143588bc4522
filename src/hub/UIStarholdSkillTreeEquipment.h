#pragma once

#include "framework/Delegates/Event.h"
#include "hub/SLOT.h"
#include "platform/scene/ObjectRef.h"
#include "ui/buttons/UIIconButton.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
}
namespace Cindral::Dungeon::UI {
class UIPanel;
}

namespace Cindral::Hub {

class SkillTreeNodeEquipment;
class UIEquipmentInfos;

// An armour node of the skill-tree panel: its button opens a popup listing the body slots of
// the discipline's armour still free in the branch, each with the slot's first piece; picking
// one raises `OnChooseSlot`, and the panel asks to confirm the level. While the popup is open a
// full-screen black backdrop, shared by every such node, sits under it.
// Scene fields: "buttonPrefab" (template path of one slot choice, an icon button), "popup"
// (child path of the UIPanel holding the choices), "popupContainer" (child path of the choices'
// parent; empty: the popup), "btnCancel" (child path below the popup of its cancel Button),
// "defaultIcon" (sprite shown before a slot is chosen).
class UIStarholdSkillTreeEquipment : public Dungeon::UI::UIIconButton {
public:
    static constexpr float kBackdropAlpha = 250.0f / 255.0f;
    static constexpr int kBackdropOrder = 30;

    // The backdrop of every node's popup; made on the first open, named "BG".
    static inline Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> bgPopup;

    std::string buttonPrefab;
    std::string popup;
    std::string popupContainer;
    std::string btnCancel;
    std::string defaultIcon;
    std::shared_ptr<SkillTreeNodeEquipment> nodeEquipment;
    Brasswick::Delegates::Event<std::shared_ptr<SkillTreeNodeEquipment>, SLOT> OnChooseSlot;
    // The choice the pad focuses when the popup opens (the last one made).
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> selectable;
    Brasswick::Engine::ObjectRef<UIEquipmentInfos> equipmentInfos;

    void Populate(std::shared_ptr<SkillTreeNodeEquipment> node, int remaining);
    // The choices rebuilt, the icon and the button's state.
    void Refresh(int remaining);
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    void ClosePopup();
    void OnPopupClickBtnCancel() { ClosePopup(); }
    void SetOnClose() {}

    Dungeon::UI::UIPanel* Popup() const;
    Brasswick::Engine::GameObject* PopupContainer() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Choose(SLOT slot);
    void ShowBackdrop(Brasswick::Engine::GameObject& window);
    Brasswick::Engine::GameObject* popupObject = nullptr;
    bool popupOpen = false;
};

} // namespace Cindral::Hub
