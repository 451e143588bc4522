#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIPanel.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
class Routine;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {
class UICanticleCard;
}

namespace Cindral::Hub {

class Canticle;
class UIStarholdDeployCanticle;

// The canticle picker of the deployment window, on a context layer of its own: over a dimmed
// screen, the campaign's unlocked canticles but those already placed, fanned as a stack of cards
// with the current one in front. The mouse browses with the wheel or two keys; a card's click is
// the pick, handed to the asking slot. It also holds the single card shown above a hovered slot.
// Fields: "imgBG" (path of the dimmer image), "goContainer" (path of the stack's object),
// "containerCanticles" (path of the cards' parent), "canticleCardPrefab" (card template, holding
// a UICanticleCard), "noCanticleAvailable" (path of the label shown for an empty offer),
// "openEvent" (sound played at each opening), "cardOffset" (the step between neighbouring cards),
// "btnClose" (path of a Button that leaves the picker without a pick).
class UIStarholdDeployCanticleSelectionWindow : public Dungeon::UI::UIPanel {
public:
    using Answer = std::function<void(const std::shared_ptr<Canticle>&)>;

    static constexpr float kDimmerAlpha = 0.95f;
    static constexpr float kDimmerSeconds = 0.5f;
    static constexpr float kFirstLayoutSeconds = 0.25f;
    static constexpr float kBrowseLayoutSeconds = 0.1f;
    static constexpr float kCardStartDepth = 500.0f;
    static constexpr float kMinStepX = 48.0f;
    static constexpr float kMaxStepX = 192.0f;
    static constexpr float kPreviewRise = 300.0f;
    static constexpr const char* kSoundBrowse = "event:/UI/M_UI_Rollover_Cantiques";
    static constexpr const char* kSoundChoose = "event:/UI/M_UI_validation_Choix_Cantiques";

    UIStarholdDeployCanticleSelectionWindow();
    ~UIStarholdDeployCanticleSelectionWindow() override;

    // The asker's answer; replaced by every Show, cleared by Close.
    Answer OnCanticleSelected;
    // The canticles on offer, in the campaign's order, and one card each in the same order.
    std::vector<std::shared_ptr<Canticle>> canticles;
    std::vector<Brasswick::Engine::ObjectRef<Dungeon::UI::UICanticleCard>> canticleCards;
    // Index of the front card.
    int currentI = 0;
    glm::vec3 cardOffset{96.0f, 0.0f, 64.0f};

    int GetCanticleCount() const { return static_cast<int>(canticles.size()); }

    // Offers the unlocked canticles not in `filter`, pushes the picker's layer and opens.
    void Show(const std::vector<std::shared_ptr<Canticle>>& filter, Answer onCanticleSelected);
    // The pick: the validation sound, the answer, then Close. A canticle not on offer is no pick.
    void Select(const std::shared_ptr<Canticle>& canticle);
    // Brings the card at that index to the front; an index off the stack changes nothing.
    void Select(int index);
    void Prev() { Select(currentI + 1); }
    void Next() { Select(currentI - 1); }
    void SelectCurrentCard();
    // Removes the picker's layer (when on top) and fades the dimmer out; the answer is dropped.
    void Close(bool instant) override;

    // The card above a hovered slot that holds a canticle; one at a time.
    void Preview(UIStarholdDeployCanticle* slot);
    void UnPreview();
    Dungeon::UI::UICanticleCard* PreviewCard() const { return canticleCardPreview.Get(); }

    std::vector<Dungeon::UI::UICanticleCard*> Cards() const;
    Brasswick::Engine::Image* Dimmer() const;
    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::GameObject* CardsParent() const;
    Brasswick::Engine::Label* NoCanticleAvailable() const;

    // The picker's calls for the scene's buttons and bindings; each finds the picker on its
    // target or above it.
    static void RegisterSceneCalls();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Layout(float duration);
    Dungeon::UI::UICanticleCard* MakeCard(Brasswick::Engine::GameObject* parent) const;
    Brasswick::Engine::Routine FocusCard();
    void Warn(const std::string& what) const;

    std::string imgBG;
    std::string goContainer;
    std::string containerCanticles;
    std::string canticleCardPrefab;
    std::string noCanticleAvailable;
    std::string openEvent;
    std::string btnClose;
    Brasswick::Engine::ObjectRef<Dungeon::UI::UICanticleCard> canticleCardPreview;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> gamepadObjectToSelect;
};

} // namespace Cindral::Hub
