#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Label;
}

namespace Cindral::Dungeon::UI {

// One campaign option shown as a value between a previous and a next button, over a fixed
// list of choices (no wrap-around). Shared by the new-game panel and the difficulty window.
// Scene fields: "choices" (a list of {"data", "overrideText", "term", "termParam1"}, at least
// one), "btnPrev", "btnNext" (buttons below the option) and "txtData" (its label).
class UIWindowNewGameExtraSettingsOption : public Brasswick::Engine::Component {
public:
    struct Choice {
        int data = 0;
        // Shown unchanged when not empty; otherwise the translated term with its one argument.
        std::string overrideText;
        std::string term;
        std::string termParam1;
    };
    using ChangeCallback = std::function<void(const Choice&)>;

    std::vector<Choice> choices;
    int index = 0;
    ChangeCallback onChange;

    // Shows the first choice holding `value` (the first choice when none does); never runs the
    // callback.
    void Setup(ChangeCallback callback, int value);
    void Refresh();
    void Prev();
    void Next();
    // The shown choice; null without choices.
    const Choice* Current() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    void BindButtons();
    void Step(int delta);
    Brasswick::Engine::GameObject* Part(const std::string& path) const;

    std::string btnPrevPath;
    std::string btnNextPath;
    std::string txtDataPath;
};

} // namespace Cindral::Dungeon::UI
