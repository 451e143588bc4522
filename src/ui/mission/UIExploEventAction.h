#pragma once

#include "ui/buttons/UIStateButton.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogActionInfo;
}

namespace Cindral::Dungeon::UI {

// Base of the choice buttons of the event dialogs: the choice it stands for, the object that
// takes the gamepad focus for it and the sound its click plays.
// Scene fields: "buttonToSelect" (path below the button; empty: the button itself).
class UIExploEventAction : public UIStateButton {
public:
    using Info = Exploration::DungeonEventDialogActionInfo;

    // One lock for every choice on screen: set once a choice has been clicked.
    static inline bool didClick = false;

    // Keeps the choice (may be none) and its number, counted from 1.
    virtual void Initialize(std::shared_ptr<Info> choice, int index) = 0;

    const std::shared_ptr<Info>& GetInfo() const { return dungeonEventDialogActionInfo; }
    int GetIndex() const { return index; }
    // The object given the gamepad focus for this choice.
    Brasswick::Engine::GameObject* ButtonToSelect() const;

    // The click sound, first match wins: no choice → continue; the choice's own sound; over its
    // actions with bundles opened: a cinematic, a fight, damage; then more bonuses, more
    // maluses, as many of each (at least one), and continue when neither.
    std::string GetSoundEvent() const;

    // Plays the click sound attached to the button, then raises
    // InputEvents::OnDialogEventActionTriggered with the choice (nothing is raised without one).
    // A click of the enabled button calls it.
    virtual void OnClick();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    // The click sound, through the audio table: a key it does not map plays nothing and is
    // logged once, naming the choice's field.
    virtual void PlayClickSound();

    std::shared_ptr<Info> dungeonEventDialogActionInfo;
    int index = 0;

private:
    std::string buttonToSelect;
};

} // namespace Cindral::Dungeon::UI
