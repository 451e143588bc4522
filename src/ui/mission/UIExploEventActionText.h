#pragma once

#include "platform/util/Color.h"
#include "ui/mission/UIExploEventAction.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIExploEventActionRewardIcon;

// A text choice of an event page: its number and the choice's caption, white while it can be
// chosen and grey when not. It rises into place and fades in over half a second, and only then
// shows its caption and takes a click; with the enhanced exploration setting it lists the icons
// of its rewards. Hovering lights it and shows the choice's description in the dialog; the first
// accepted click on the page (one lock for every choice) pops its selection mark, fades it out
// and then raises the bus's OnDialogEventActionTriggered.
// Scene fields (paths below the choice): "choiceText" (label, the caption), "txtKeybinding"
// (label, optional: the number), "container" (the rect that rises), "imgButton", "imgSelected",
// "imgHighlighted" (images), "containerActionReward" (canvas group of the reward icons);
// template "prefabActionReward" (a UIExploEventActionRewardIcon). A missing part is one warning
// naming the choice and the field, and that step is skipped.
class UIExploEventActionText : public UIExploEventAction {
public:
    static constexpr const char* kRolloverSound = "event:/UI/M_UI_sfx_Starhold_MenuRollover";
    static constexpr Brasswick::Engine::Color kHovered{216.0f / 255.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kLeft{155.0f / 255.0f, 211.0f / 255.0f, 216.0f / 255.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kActive{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kInactive{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float kEntryOffset = -50.0f;
    static constexpr float kEntryDuration = 0.5f;
    static constexpr float kRewardFadeIn = 1.0f;
    static constexpr float kSelectedPop = 0.25f;
    static constexpr float kLeaveFade = 0.1f;

    void Initialize(std::shared_ptr<Info> choice, int number) override;
    // The gamepad's selection, and the pointer's enter when it may: lit, with the description.
    virtual void Select();
    virtual void PointerEnter();
    virtual void PointerExit();
    // The click (pointer or gamepad submit).
    void OnClick() override;

    // The caption is shown once the entry fade is over (at once without a plate to fade).
    bool IsCaptionShown() const { return captionShown; }
    Brasswick::Engine::Label* ChoiceText() const;
    Brasswick::Engine::RectTransform* Container() const;
    Brasswick::Engine::Image* ImgButton() const;
    Brasswick::Engine::Image* ImgSelected() const;
    Brasswick::Engine::Image* ImgHighlighted() const;
    Brasswick::Engine::CanvasGroup* RewardGroup() const;
    // The reward icons listed, in order.
    std::vector<UIExploEventActionRewardIcon*> RewardIcons() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    bool IsActiveChoice() const;
    // The caption, colour and number of a text choice; the closing choice keeps its caption.
    virtual void FillCaption(int number);
    virtual void FillRewards();
    // What a click must pass before it is taken.
    virtual bool AcceptsClick() const;
    // Raised once the click's fade is over.
    virtual void RaiseChosen();
    // The entry: rise, fade, then the caption.
    void PlayEntry();
    void SetCaptionColor(const Brasswick::Engine::Color& color);
    void ShowHighlight(bool shown);
    void Subscribe();
    // One warning per choice and field for a part it needs and lacks.
    void WarnMissing(std::string_view field, const std::string& path);

    // The accepted click's selection pop (0.25 s) and fade (0.1 s), then RaiseChosen.
    void PlayChosen();

private:
    void OnButtonEnter(UIStateButton::STATE state);
    void OnButtonExit();

    std::string choiceText;
    std::string txtKeybinding;
    std::string container;
    std::string imgButton;
    std::string imgSelected;
    std::string imgHighlighted;
    std::string containerActionReward;
    std::string prefabActionReward;
    std::vector<std::string> warned;
    bool captionShown = false;
};

} // namespace Cindral::Dungeon::UI
