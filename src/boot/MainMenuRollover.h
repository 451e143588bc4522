#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/ISelectHandler.h"

#include <string>

namespace Cindral::Boot {

// On an entry of the menu: each rollover of the entry (the pointer entering it, or the
// gamepad's selection moving onto it) plays rolloverEvent once while the entry is active, and
// slides the menu's highlight to the entry's height over 0.3 s unless it is already there.
// The entries share one highlight, so `current` is shared too.
// Scene fields: "rolloverEvent" (sound event path), "highlight" (object path of the highlight).
class MainMenuRollover : public Brasswick::Engine::Component,
                         public Brasswick::Engine::IPointerEnterHandler,
                         public Brasswick::Engine::ISelectHandler {
public:
    static constexpr float kSlideDuration = 0.3f;

    std::string rolloverEvent;
    // The entry the highlight is on.
    static inline Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> current;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnSelect(Brasswick::Engine::BaseEventData& eventData) override;

    Brasswick::Engine::GameObject* Highlight() const { return highlight.Get(); }
    // Puts the highlight on this entry at once, without a sound: where the menu's focus
    // starts, before any rollover.
    void PlaceHighlight();
    // Makes this entry the selected one without a sound, the highlight already on it: the
    // arrows then move on from it at their first press.
    void SelectQuietly();

protected:
    void Awake() override;

private:
    void Rollover(Brasswick::Engine::GameObject* entry);
    // Moves the highlight to the entry's height over `duration` seconds (0: at once).
    void MoveHighlight(Brasswick::Engine::GameObject* entry, float duration);

    std::string highlightPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> highlight;
    bool quiet = false;
};

} // namespace Cindral::Boot
