#pragma once

#include "entities/EntityDataBase.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "ui/mission/IUIElement.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Image;
class Label;
class UIParticleAttractor;
} // namespace Brasswick::Engine
namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}
namespace Cindral::Dungeon::Entities {
class ForgewrightDataBase;
class INodeControllable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Hub {
class Blueprint;
class Canticle;
class MissionReward;
class ShipSkill;
class TroopBlueprint;
} // namespace Cindral::Hub

namespace Cindral::Dungeon::UI {

class HUDEntityLife;
class HUDTextInfo;

// One line of a reward list: what an event choice or a mission gives or costs. The item holds
// one container per kind of reward; a setter shows its kind's container, fills it and keeps the
// description that a held touch shows in the floating text.
// Content fields, child paths below the item: the effects "fx", "fxAttractor" (holding the
// particle emitter), "particleAttractor" (its attractor), "container"; per kind its container,
// labels and pictures (see Field); "hudTextInfo" (the floating text) and "gamepadButton" (may
// carry a context constraint). A path that names nothing fails the load; a part left unset is
// warned about, naming the item and the field, when a setter needs it, and skipped.
class UIReward : public Brasswick::Engine::Component,
                 public IUIElement,
                 public Brasswick::Engine::IPointerEnterHandler,
                 public Brasswick::Engine::IPointerExitHandler,
                 public Brasswick::Engine::IPointerUpHandler {
public:
    using REVEAL = Exploration::DungeonEventDialogAction::ROOMTILE_REVEAL;
    using UNIT_TYPE = Entities::EntityDataBase::TYPE;

    static constexpr std::string_view kSoundData = "event:/SFX/M_FX_Gain_de_DATA_on_Screen";
    static constexpr float SLIDE_SECONDS = 1.0f;

    // The editor-set parts, in content order.
    enum class Field {
        fx, fxAttractor, particleAttractor, container,
        rwdNoctrineContainer, rwdNoctrineLabel,
        rwdHealContainer, rwdHealPortrait, rwdHealLabel,
        rwdHealAllContainer, rwdHealAllLabel,
        rwdDamageContainer, rwdDamagePortrait, rwdDamageLabel,
        rwdDamageAllContainer, rwdDamageAllLabel,
        rwdCognitionContainer, rwdCognitionLabel,
        rwdAwakeningContainer, rwdAwakeningRiseLabel, rwdAwakeningDownLabel,
        rwdAwakeningResetContainer, rwdAwakeningResetLabel,
        rwdInitiativeContainer, rwdInitiativeLabel,
        rwdBlueprintContainer, rwdBlueprint, rwdBlueprintLabel,
        rwdCartographyContainer, rwdCartographyLabel,
        rwdCanticleContainer, rwdCanticleIcon, rwdCanticleLabel,
        rwdTargetKillContainer, rwdTargetKillLabel, rwdTargetKillImage,
        rwdForgewrightContainer, rwdForgewrightPortrait,
        rwdTroopContainer, rwdTroopPortrait,
        rwdShipSkillContainer, rwdShipSkillIcon,
        rwdObjectiveUpdateContainer, rwdPositionUpdateContainer,
        hudTextInfo, gamepadButton,
        COUNT
    };

    // The description a held touch shows; empty until a setter runs.
    std::string hoverText;

    void Initialize() override {}
    // Hides the item and its slide effect.
    void Hide() override;
    // Slides the item and its effect in from (50, 0); when the attractor has a target, the
    // currency particles fly to it and its receiver plays.
    void Show();
    // Binds the item's gamepad button to a context, when the button carries a context constraint.
    void SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context);

    // Fills the item from a hub mission reward; nothing for none or a kind it does not show.
    void Setup(const Hub::MissionReward* reward, bool display);

    void SetRewardNoctrine(int value, bool display);
    void SetRewardHeal(int value, Entities::INodeControllable* unit);
    void SetRewardHealAll(int value);
    void SetRewardDamage(int value, Entities::INodeControllable* unit);
    void SetRewardDamageAll(int value);
    void SetRewardCognition(int value, bool malus);
    void SetRewardAwakening(int value, bool malus);
    void SetRewardAwakeningReset();
    void SetRewardInitiative(int value, bool malus);
    void SetRewardBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint);
    void SetRewardCartography(REVEAL reveal);
    void SetRewardCanticle(const std::shared_ptr<Hub::Canticle>& canticle);
    void SetRewardTroop(const std::shared_ptr<Hub::TroopBlueprint>& troop);
    void SetRewardForgewright(const std::shared_ptr<Entities::ForgewrightDataBase>& forgewright);
    void SetRewardShipSkill(const std::shared_ptr<Hub::ShipSkill>& shipSkill);
    void SetRewardTargetKilled(UNIT_TYPE kind, int value);
    void SetRewardObjectiveUpdate();
    void SetRewardPositionUpdate();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;

    // The part named by the field, or null (for an unset field too).
    Brasswick::Engine::GameObject* Part(Field field) const;
    template <class T>
    T* Part(Field field) const
    {
        Brasswick::Engine::GameObject* found = Part(field);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // The life bars made by the heal and damage setters; null until then.
    HUDEntityLife* HealLife() const { return healLife.Get(); }
    HUDEntityLife* DamageLife() const { return damageLife.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The part the setter needs: warned about, naming the item and field, when missing.
    Brasswick::Engine::GameObject* Need(Field field) const;
    template <class T>
    T* Need(Field field) const
    {
        Brasswick::Engine::GameObject* found = Need(field);
        return found ? found->GetComponent<T>() : nullptr;
    }
    void ShowContainer(Field field) const;
    void SetLabel(Field field, const std::string& text) const;
    void SetLabel(Field field, const std::string& text, bool red) const;
    void SetUnit(Field container, Field portrait, Brasswick::Engine::ObjectRef<HUDEntityLife>& life,
                 Entities::INodeControllable* unit);
    void Slide(Field field) const;

    std::array<std::string, static_cast<std::size_t>(Field::COUNT)> paths;
    Brasswick::Engine::ObjectRef<HUDEntityLife> healLife;
    Brasswick::Engine::ObjectRef<HUDEntityLife> damageLife;
};

} // namespace Cindral::Dungeon::UI
