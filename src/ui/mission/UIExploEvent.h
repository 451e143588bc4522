#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Graphic;
class Image;
class Label;
class Tween;
}

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogInfo;
}

namespace Cindral::Dungeon::UI {

class UIExploEventAction;
class UIExploEventCancel;
class UIReward;

// The modal dialog of an exploration event: illustration, description, the choice buttons and,
// once a choice is resolved, the reward area. It appears with a short scale and fade (0.4 s)
// and leaves through a 1.5 s sequence; a Show during that sequence shows it again, a Show
// while shown is ignored. A registered mission screen, found through UIManager::GetUI.
// Scene fields (paths below the dialog): "imgBG", "imgBGBorder", "imgBlockRaycast",
// "imgIllustration", "txtDescription", "txtActionDescription" (its child images fade with it),
// "containerAction" (with a grid layout), "rewardContainer", "rewards", "btnEvent" (the leave
// button, with UIExploEventCancel); templates "prefabEventActionText", "prefabEventActionGlyph"
// (choice buttons) and "prefabReward" (a reward item). A missing one is a warning naming the
// dialog and the field, and that part is skipped.
class UIExploEvent : public Brasswick::Engine::Component, public IUIElement {
public:
    // Set while the dialog is open: rooms on the map can be neither hovered nor selected, and a
    // second Show is ignored.
    static inline bool isDisplayed = false;

    static constexpr float kTextSpacingY = -23.5f;
    static constexpr float kGlyphSpacingY = 40.0f;

    void Initialize() override;
    void Show(Entities::INodeDungeonEvent* node, bool firstTime);
    void Hide() override;
    // The texts of one page (the victory flag: the page that follows a won fight).
    void ShowDialog(const Exploration::DungeonEventDialogInfo& info, bool victory);
    // The page's choice buttons, in a random order, numbered from 1.
    void ShowDialogActions(const Exploration::DungeonEventDialogInfo& info);
    // A new, empty reward item in the shown reward area; null without its template or area.
    UIReward* CreateReward();
    // Destroys the reward items, last first, and hides the area.
    void CleanReward();
    void DisplayActionDescription(const std::string& text);
    void HideActionDescription();
    // Focus on the first choice's target at once, when there is a choice.
    void GamepadSelectFirstAction();
    // The choice buttons shown, in creation order.
    const std::vector<UIExploEventAction*>& GetActions() const { return actions; }
    std::vector<UIExploEventAction*> actions;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The appearing animation both event dialogs share, on `dialog`: the block image fades from
    // 0 to 0.99 in 0.5 s; every canvas group below is switched on at alpha 0; the border opens
    // from a flat (1, 0, 1) and the dialog grows from 0.75, both in 0.2 s; the background fades
    // in after 0.2 s over 0.2 s, then the groups over 0.2 s. Each part may be missing.
    static void PlayShowAnimation(Brasswick::Engine::GameObject& dialog, Brasswick::Engine::Image* block,
                                  Brasswick::Engine::GameObject* border, Brasswick::Engine::Image* background);
    // Kills the graphic's tweens and fades its alpha (colour kept).
    static std::shared_ptr<Brasswick::Engine::Tween> FadeGraphic(Brasswick::Engine::Graphic& graphic, float alpha,
                                                                 float duration);
    // Switches off every active canvas group's object below the dialog.
    static void HideCanvasGroups(Brasswick::Engine::GameObject& dialog);
    // A warning naming the screen and the field when the field names no part.
    static void WarnIfMissing(std::string_view screen, const Brasswick::Engine::Component& owner,
                              std::string_view field, const std::string& path);

private:
    Brasswick::Engine::Routine HideSequence();
    void ClearActions();
    void FadeActionDescription(float alpha);

    std::string imgBG;
    std::string imgBGBorder;
    std::string imgBlockRaycast;
    std::string imgIllustration;
    std::string txtDescription;
    std::string txtActionDescription;
    std::string containerAction;
    std::string prefabEventActionText;
    std::string prefabEventActionGlyph;
    std::string rewardContainer;
    std::string rewards;
    std::string prefabReward;
    std::string btnEvent;
};

} // namespace Cindral::Dungeon::UI
