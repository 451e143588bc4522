#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Button;
}

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::UI {

// One tile of the event previews: stands for an event node; its click (OnClick, bound to the
// tile's button in the content) raises InputEvents::OnEventTriggered with the node while the
// button is interactable. Content fields, child paths below the tile: "txtEventName" (a label,
// shown only for an event with an infobox name) and "vfxRollover" (shown while hovered); both
// may be unset.
class UIExploEventPreview : public Brasswick::Engine::Component,
                            public Brasswick::Engine::IPointerEnterHandler,
                            public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr std::string_view kNameTerm = "Update1/Glyph_Event_Name";
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kPopFrom = 0.75f;

    void Show(Entities::INodeDungeonEvent* node);
    void Hide();
    void Interactable(bool interactable);
    void OnClick();
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    Entities::INodeDungeonEvent* GetNodeEvent() const { return nodeEvent; }
    bool IsShown() const;
    // Whether a click on the tile reaches the exploration.
    bool IsInteractable() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    // The tile's own button.
    Brasswick::Engine::Button* Clickable() const;
    Brasswick::Engine::GameObject* Rollover() const;

    Entities::INodeDungeonEvent* nodeEvent = nullptr;
    std::string txtEventName;
    std::string vfxRollover;
};

} // namespace Cindral::Dungeon::UI
