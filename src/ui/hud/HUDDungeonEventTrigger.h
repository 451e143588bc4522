#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <cstdint>
#include <string>

namespace Brasswick::Engine {
class Button;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::UI {

// The clickable mark of an event on the exploration map. Shown for an event, it writes the
// event's translated name and pops in to its scale over 0.1 s: the first time after a random
// wait of up to 2 s drawn from the presentation stream (marks appearing together pop at
// scattered moments), later at once; it
// plays the appearing sound on the event's object. While interactable, its click (OnClick, bound
// to the object's button in the content) raises InputEvents::OnEventTriggered with that event.
// One event starts per frame: a second click in the same frame, on this mark or any other,
// raises nothing.
// Content field: "txtName" (child path of the name's label; unset: no name shown).
class HUDDungeonEventTrigger : public HUDElement {
public:
    static constexpr const char* kSoundShow = "event:/UI/UI_EXPLORATION/M_EXPLO_Apparitions_Icones_Portes_et_Objets";
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kFirstDelayMax = 2.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Hidden, and its next show counts as the first.
    void Initialize() override;
    // Shows the mark for that event, popping in to `scale`.
    void Show(Entities::INodeDungeonEvent* node, float scale = 1.0f);
    void Hide() override;
    // Whether the mark's button reacts to clicks.
    void Interactable(bool value);
    void OnClick();

    bool IsShown() const;
    bool IsDisplayed() const { return displayed; }
    bool IsInteractable() const { return interactable; }
    Entities::INodeDungeonEvent* GetNodeEvent() const { return nodeEvent; }
    Brasswick::Engine::Label* TxtName() const;

private:
    std::string txtName;
    Entities::INodeDungeonEvent* nodeEvent = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> button;
    bool displayed = false;
    bool interactable = true;
    // The frame the last event was raised in, shared by every mark.
    static inline std::int64_t raisedFrame = -1;
};

} // namespace Cindral::Dungeon::UI
