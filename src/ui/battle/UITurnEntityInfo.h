#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/mission/IUIElement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UI {

class HUDEntityLife;
class HUDTextInfo;

// One slot of the turn-order bar: a unit's portrait with its own life bar, the enemy activity
// mark or the reinforcement mark. Pointing at it highlights it and previews what the entry
// stands for (the unit on the skill bar, the deployment bar for the reinforcement).
// Content fields (child paths below the slot): "imgPortrait1", "imgPortrait2",
// "imgVexilActivity", "imgSchismarActivity", "imgReinforcement", "imgHover", "imgDelayed". A
// path naming nothing fails the load; a field left unset is warned about once, naming the slot
// and the field, and that part is skipped. The floating text panel (HUDTextInfo) is found among
// the slot's children; without one, hovering shows no text.
class UITurnEntityInfo : public Brasswick::Engine::Component,
                         public IUIElement,
                         public Brasswick::Engine::IPointerEnterHandler,
                         public Brasswick::Engine::IPointerExitHandler {
public:
    // Two unit states, so that a slot passing from one unit to another always changes state and
    // is redrawn.
    enum class STATE : std::int32_t { NONE = 0, VEXIL_ACTIVITY = 1, REINFORCEMENT = 2, UNIT_1 = 3, UNIT_2 = 4 };

    static constexpr const char* kTermNewTurn = "UI/TimelineNewTurn";
    static constexpr const char* kTermReinforcement = "UI/TimelineReinforcement";
    static constexpr const char* kSoundRollover = "event:/UI/M_UI_sfx_rollover_sur_personnages";
    // The life bar hangs this far below the slot's bottom edge, on every device: room for its
    // health number, which stands out of the bar's top.
    static constexpr float LIFE_Y = -6.0f;

    UITurnEntityInfo();
    ~UITurnEntityInfo() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Makes the slot's life bar (once), hung under the slot and no wider than it, and hides
    // every mark.
    void Initialize() override;
    void Hide() override {}

    // Forgets the entry and its unit and draws the empty slot.
    void Clean();
    // Shows the entry filled at that turn offset; the same unit again only refreshes its life.
    void Refresh(const std::shared_ptr<Battle::ITurnEntity>& entry, int offset);
    // The state the entry gets here; remembers (or forgets) the entry's unit.
    STATE GetState(const Battle::ITurnEntity* entry);
    void Show(STATE shown);
    void Hide(STATE shown);
    void ShowPortrait(Brasswick::Engine::Image* image);
    void ShowLife();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void PointerEnter();
    void PointerExit();

    STATE State() const { return state; }
    const std::shared_ptr<Battle::ITurnEntity>& TurnEntity() const { return turnEntity; }
    int NbExecutedOffset() const { return nbExecutedOffset; }
    Entities::INodeControllable* NodeControllable() const { return nodeControllable; }
    HUDEntityLife* EntityLife() const;
    HUDTextInfo* TextInfo() const;

    enum PART { PORTRAIT_1, PORTRAIT_2, VEXIL_ACTIVITY, SCHISMAR_ACTIVITY, REINFORCEMENT, HOVER, DELAYED, PART_COUNT };
    // The part's image, or null (unset or gone).
    Brasswick::Engine::Image* Part(PART part) const;

private:
    void SetShown(PART part, bool shown) const;
    void ShowLifeBar(bool shown) const;

    std::array<std::string, PART_COUNT> paths;
    mutable std::array<bool, PART_COUNT> warned{};
    std::shared_ptr<Battle::ITurnEntity> turnEntity;
    int nbExecutedOffset = 0;
    STATE state = STATE::NONE;
    Entities::INodeControllable* nodeControllable = nullptr;
    Entities::INodeDestroyable* nodeDestroyable = nullptr;
    Brasswick::Engine::ObjectRef<HUDEntityLife> hudEntityLife;
};

} // namespace Cindral::Dungeon::UI
