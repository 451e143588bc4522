#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
class Tween;
enum class Ease;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIBtnAwakeEffect;

// The awakening gauge of the common mission HUD: the mission's alarm level in its centre, a
// radial fill for how far the current level has gone (turning a rotator with it and dropping a
// mark at every fifth of a turn it passes), and one button per modifier in force. It reads the
// mission's gauge (DungeonManager::dungeonAwakeGauge; a mission without one reads as level 0,
// empty).
// Content fields (child paths; a path naming nothing fails the load): "labelAwakeLevel" (the
// level's label), "imgGauge" (the fill's image), "goRotator", "goFXStart" (shown while the fill
// moves), "goIncreasedContainer" (parent of the marks), "btnAwakeEffects" (list of the modifier
// buttons, in order); "prefabFXIncreased" is the mark's template. Unset parts are skipped.
class UIAwakeLevel : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float kFillSeconds = 1.0f;
    // The fill advanced between two marks.
    static constexpr float kMarkStep = 0.2f;

    UIAwakeLevel();
    ~UIAwakeLevel() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Empties the level's label, then hides.
    void Initialize() override;
    void Hide() override;
    // Clears the marks, shows the gauge and refreshes it.
    void Show();
    // The gauge, then the modifier buttons.
    virtual void Refresh();
    void RefreshGauge();
    void RefreshEffects();
    // Tweens the fill to `target`; the rotator follows and a mark drops at each fifth passed.
    std::shared_ptr<Brasswick::Engine::Tween> FillTo(float target, float duration, Brasswick::Engine::Ease ease);

    bool IsShown() const;
    // The level and target fill last drawn (-1 and 0 before the first refresh).
    int ShownLevel() const { return shownLevel; }
    float ShownFill() const { return shownFill; }
    // The gauge's value at the last refresh.
    std::int32_t ValueBeforeChange() const { return valueBeforeChange; }

    Brasswick::Engine::Label* LevelLabel() const;
    Brasswick::Engine::Image* Gauge() const;
    Brasswick::Engine::GameObject* Rotator() const;
    Brasswick::Engine::GameObject* FXStart() const;
    Brasswick::Engine::GameObject* IncreasedContainer() const;
    std::vector<UIBtnAwakeEffect*> EffectButtons() const;

private:
    void SetFill(float fill) const;
    void DropMark(float threshold) const;

    std::string labelAwakeLevel;
    std::string imgGauge;
    std::string goRotator;
    std::string goFXStart;
    std::string goIncreasedContainer;
    std::string prefabFXIncreased;
    std::vector<std::string> btnAwakeEffects;
    std::int32_t valueBeforeChange = 0;
    int shownLevel = -1;
    float shownFill = 0.0f;
};

} // namespace Cindral::Dungeon::UI
