/*
 * Steps through a fixed list of choices with two buttons and shows the text of the current one.
 * LoadFields fills the list, then Setup selects the choice matching a stored value and takes the
 * callback. A click goes to Step, which moves index, redraws and reports the new choice. Refresh
 * derives the text and the visibility of both buttons from index alone.
 */
#include "ui/UIWindowNewGameExtraSettingsOption.h"

#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <nlohmann/json.hpp>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;

void UIWindowNewGameExtraSettingsOption::Awake() { BindButtons(); }

void UIWindowNewGameExtraSettingsOption::BindButtons()
{
    // Both Awake and Setup come here, so old listeners are removed before one is added; otherwise
    // a single click would move several steps.
    for (const auto& [path, delta] : {std::pair{&btnPrevPath, -1}, std::pair{&btnNextPath, 1}}) {
        GameObject* object = Part(*path);
        auto* button = object ? object->GetComponent<Brasswick::Engine::Button>() : nullptr;
        if (!button) continue;
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this, step = delta] { Step(step); });
    }
}

// Selects the first choice whose data equals value: with 0, 25 and 50, a value of 25 gives index
// 1. Without a match index stays 0. The callback is stored but not called.
void UIWindowNewGameExtraSettingsOption::Setup(ChangeCallback callback, int value)
{
    index = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].data == value) {
            index = static_cast<int>(i);
            break;
        }
    }
    onChange = std::move(callback);
    // Bound here too: a screen sets its options up before their window first shows.
    BindButtons();
    Refresh();
}

const UIWindowNewGameExtraSettingsOption::Choice* UIWindowNewGameExtraSettingsOption::Current() const
{
    // Also covers an empty list, where index 0 already equals the size.
    if (index < 0 || index >= static_cast<int>(choices.size())) return nullptr;
    return &choices[static_cast<std::size_t>(index)];
}

void UIWindowNewGameExtraSettingsOption::Refresh()
{
    // Cast before subtracting, as the unsigned size would wrap around on an empty list. There last
    // is -1 and both buttons are hidden.
    const int last = static_cast<int>(choices.size()) - 1;
    if (GameObject* prev = Part(btnPrevPath)) prev->SetActive(index > 0);
    if (GameObject* next = Part(btnNextPath)) next->SetActive(index < last);
    const Choice* choice = Current();
    if (!choice) return;
    GameObject* object = Part(txtDataPath);
    auto* label = object ? object->GetComponent<Brasswick::Engine::Label>() : nullptr;
    if (!label) return;
    // A fixed text wins over the term and is shown untranslated.
    if (!choice->overrideText.empty()) {
        label->SetText(choice->overrideText);
    } else {
        label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(choice->term, {choice->termParam1}));
    }
}

void UIWindowNewGameExtraSettingsOption::Prev() { Step(-1); }

void UIWindowNewGameExtraSettingsOption::Next() { Step(1); }

void UIWindowNewGameExtraSettingsOption::Step(int delta)
{
    const int target = index + delta;
    // Stepping stops at both ends and does not wrap: with three choices, a step of 1 from index 2
    // gives 3 and returns without calling the callback.
    if (target < 0 || target >= static_cast<int>(choices.size())) return;
    index = target;
    Refresh();
    if (onChange) {
        // A copy: the callback may set the option up again.
        const Choice chosen = choices[static_cast<std::size_t>(index)];
        // Copied too, since setting the option up again would replace onChange while it is
        // running.
        ChangeCallback run = onChange;
        run(chosen);
    }
}

GameObject* UIWindowNewGameExtraSettingsOption::Part(const std::string& path) const
{
    if (path.empty()) return nullptr;
    GameObject* found = GetGameObject()->FindChild(path);
    if (!found) Brasswick::Engine::Log::Error("Option " + GetGameObject()->Name() + ": no part \"" + path + "\"");
    return found;
}

void UIWindowNewGameExtraSettingsOption::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    btnPrevPath = fields.GetString("btnPrev", "BtnPrev");
    btnNextPath = fields.GetString("btnNext", "BtnNext");
    txtDataPath = fields.GetString("txtData", "TxtData");
    // Loading again replaces the list instead of extending it.
    choices.clear();
    if (!fields.Has("choices")) fields.Fail("choices", "an option needs at least one choice");
    const nlohmann::json& list = fields.Json().at("choices");
    if (!list.is_array() || list.empty()) fields.Fail("choices", "expected a list of at least one choice");
    for (const nlohmann::json& entry : list) {
        // The order of the tests matters: contains comes before the lookup because operator[] on a
        // const json object must not be given a missing key. A number written as 1.0 is a float to
        // the library and is rejected.
        if (!entry.is_object() || !entry.contains("data") || !entry["data"].is_number_integer()) {
            fields.Fail("choices", "each choice is an object with a whole-number \"data\"");
        }
        Choice choice;
        choice.data = entry["data"].get<int>();
        for (auto [key, target] : {std::pair{"overrideText", &choice.overrideText}, std::pair{"term", &choice.term},
                                   std::pair{"termParam1", &choice.termParam1}}) {
            // All three texts are optional one by one; a missing one stays empty, and the check
            // after the loop covers the pair of which one is required.
            if (!entry.contains(key)) continue;
            if (!entry[key].is_string()) fields.Fail("choices", std::string("\"") + key + "\" is a text");
            *target = entry[key].get<std::string>();
        }
        if (choice.overrideText.empty() && choice.term.empty()) {
            fields.Fail("choices", "each choice needs an \"overrideText\" or a \"term\"");
        }
        choices.push_back(std::move(choice));
    }
}

} // namespace Cindral::Dungeon::UI
