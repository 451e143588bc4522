#pragma once

#include "config/GameConfigKeyBinding.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Label;
}

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// One row of the settings window's key bindings: the key bound to its action, as the key
// enumeration spells it ("Alpha1", "Backspace"). A click listens for the next key: the first
// key that went down in a frame, in ascending code order, mouse and pad buttons and Escape
// never taken. A key bound to any action already shows the window's in-use notice and changes
// nothing; any other is stored for the action and saved. Enabling the row relabels it and closes
// its dialog and the notice; disabling it closes the dialog and stops any listening, so a row
// hidden mid-listen never rebinds on a later key.
// Scene fields: "gameAction" (the action's name), "keyLabel" (path of the key's label, "Key"),
// "buttonDialog" (path of the press-a-key dialog, "Dialog"); both below the row, and a path
// naming no such part fails the load.
class UIKeyBindingItem : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    using GameAction = Boot::GameConfigKeyBinding::GameAction;

    // Set while any row listens.
    static inline bool aKeyIsWaiting = false;
    bool isListening = false;
    GameAction gameAction = GameAction::PanCameraUp;

    // Given by the settings window.
    void SetWindow(UIWindowManager* manager, Brasswick::Engine::GameObject* alreadyUse);

    void SetKeyLabel();
    void OpenDialog();
    void CloseDialog();
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StopListening();
    Brasswick::Engine::Label* KeyLabel() const;
    Brasswick::Engine::GameObject* Dialog() const;

    std::string keyLabelPath;
    std::string dialogPath;
    Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> windowAlreadyUse;
};

} // namespace Cindral::Dungeon::UI
