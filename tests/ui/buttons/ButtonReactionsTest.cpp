// The sound and text reactions of framework buttons: a sound per state entered and per event
// (empty names silent, the disabled record while the button cannot be used), and the floating
// text's first line set, shown for good and force-hidden from the events' records.

#include "ui/buttons/GamepadWidgetsScene.h"

#include "platform/ui/PointerEventData.h"
#include "ui/hud/HUDTextInfo.h"

#include <functional>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Sounds = std::vector<std::string>;

TEST_F(GamepadWidgetsTest, StatesAndEventsPlayTheirOwnSounds)
{
    UiButton* button = Button("Reactions/Sounds");
    ASSERT_TRUE(button);
    TakeSounds();
    const struct {
        const char* what;
        std::function<void()> act;
        Sounds heard;
    } steps[] = {
        {"highlighted", [&] { button->UpdateState(UiButton::STATE::HIGHLIGHTED); }, {"event:/UI/Menu/Hover"}},
        {"pressed, an empty name", [&] { button->UpdateState(UiButton::STATE::PRESSED); }, {}},
        {"normal, no name", [&] { button->UpdateState(UiButton::STATE::NORMAL); }, {}},
        // The select record's name is empty: only the highlighted state's sound.
        {"selected", [&] { button->OnSelect(eventData); }, {"event:/UI/Menu/Hover"}},
        {"submitted", [&] { button->OnSubmit(eventData); }, {"event:/UI/Menu/Validate"}},
        {"submitted while it cannot be used", [&] {
             button->SetOverrideInteractable(false);
             TakeSounds();
             button->OnSubmit(eventData);
         }, {"event:/UI/Menu/Denied"}},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(TakeSounds(), step.heard) << step.what;
    }
}

TEST_F(GamepadWidgetsTest, TheFloatingTextFollowsTheButtonsEvents)
{
    UiButton* button = Button("Reactions/Caption");
    auto* text = Get<HUDTextInfo>("Reactions/TextInfo/Body");
    ASSERT_TRUE(button && text);
    Engine::GameObject* line = text->LineObject(HUDTextInfo::LINE_1);
    ASSERT_TRUE(line);

    button->OnDeselect(eventData);
    EXPECT_FALSE(line->ActiveSelf()) << "force-hidden";
    Engine::PointerEventData pointer(nullptr);
    button->OnPointerEnter(pointer);
    EXPECT_EQ(text->Text(HUDTextInfo::LINE_1), "Saved games") << "translated";
    EXPECT_EQ(text->LineColor(HUDTextInfo::LINE_1), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(line->ActiveSelf()) << "a record that shows nothing only sets the line";

    button->OnSelect(eventData);
    Frames(120);
    EXPECT_TRUE(line->ActiveSelf()) << "shown with no time limit";

    button->OnDeselect(eventData);
    EXPECT_FALSE(line->ActiveSelf()) << "hidden at once";
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
