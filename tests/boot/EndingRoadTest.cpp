// Each ending of the campaign as the player sees it: entered from the game through the state
// switch as the campaign's last fight enters it, played out to its end, and left for the main
// menu, which greets the player with the credits.

#include "MainMenuFixture.h"

#include "blackbox/Step.h"
#include "platform/core/Application.h"
#include "platform/core/LogType.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/window/Screen.h"
#include "saves/GameStateConfig.h"
#include "timelines/StepUILoadingGoToEndingDefeat.h"
#include "timelines/StepUILoadingGoToEndingVictory.h"
#include "timelines/StepUILoadingGoToEndingVictoryDlcSchismar.h"
#include "timelines/StepUILoadingGoToEndingVictoryMalvessa.h"
#include "timelines/StepUILoadingGoToEndingVictoryTeloran.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowManager.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace Cindral::Boot::MenuTests {
namespace {

namespace EndingSteps = Dungeon::Timelines;
using Dungeon::Blackbox::Steps::Step;

struct EndingCase {
    const char* name;   // the picture's name
    const char* scene;  // the ending's illustration
    std::shared_ptr<Step> (*step)();
    const GameStateConfig::State* state;
};
void PrintTo(const EndingCase& ending, std::ostream* out) { *out << ending.scene; }

template <class T>
std::shared_ptr<Step> MakeEndingStep()
{
    return std::make_shared<T>();
}

const EndingCase kEndingCases[] = {
    {"defeat", "Ending_Illustration_Velkhor_Victorious", MakeEndingStep<EndingSteps::StepUILoadingGoToEndingDefeat>,
     &GameStateConfig::endingDefeat},
    {"victory", "Ending_Illustration_Velkhor_Defeated", MakeEndingStep<EndingSteps::StepUILoadingGoToEndingVictory>,
     &GameStateConfig::endingVictory},
    {"malvessa", "Ending_Illustration_Malvessa_Victorious", MakeEndingStep<EndingSteps::StepUILoadingGoToEndingVictoryMalvessa>,
     &GameStateConfig::endingVictoryMalvessa},
    {"teloran", "Ending_Illustration_Teloran_Victorious", MakeEndingStep<EndingSteps::StepUILoadingGoToEndingVictoryTeloran>,
     &GameStateConfig::endingVictoryTeloran},
    {"starhold", "Ending_Illustration_Starhold", MakeEndingStep<EndingSteps::StepUILoadingGoToEndingVictoryDlcSchismar>,
     &GameStateConfig::endingVictoryDlcSchismar},
};

class EndingRoadTest : public MainMenuFixture, public ::testing::WithParamInterface<EndingCase> {
protected:
    EndingRoadTest()
    {
        Screen::SetResolution(1280, 720, false);
        Screen::Resized(1280, 720);
    }
    ~EndingRoadTest() override { Screen::Reset(); }

    bool LoadingShown() const { return UILoading::Instance() && UILoading::Instance()->IsShown(); }
    bool Loaded(const char* scene) const { return app->Scenes().IsLoaded(scene); }
    bool CreditsOpen() const
    {
        MainMenu* shown = MainMenu::Instance();
        Dungeon::UI::UIWindowManager* windows = shown ? shown->windowManager.Get() : nullptr;
        return windows && dynamic_cast<Dungeon::UI::UIWindowCredits*>(windows->Current()) != nullptr;
    }
    // Into CINDRAL_SCREENSHOT_DIR, else the temporary folder.
    void Photograph(const std::string& name)
    {
        const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
        const fs::path into = wanted && *wanted ? fs::path(wanted) : folder.Path() / "shots";
        fs::create_directories(into);
        const fs::path file = into / name;
        fs::remove(file);
        app->Render().CaptureScreenshotTo(file);
        Tick();
        const auto picture = RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
    }
};

// What is tested: an ending, from the switch into it to the main menu after it.
// Actions: start at the main menu; run the campaign's step into the ending; let it play without
//   input.
// Expected: the game enters the ending's state and scene, the loading screen gone; its text
//   panel fades in with its text told in words (not the term); the illustration plays to its
//   end and the game returns to the main menu, the ending's scene gone, with the credits open;
//   nothing on the way logs a warning or an error.
TEST_P(EndingRoadTest, TheEndingTellsItsTextThenReturnsToTheMenuWithTheCredits)
{
    const EndingCase& ending = GetParam();
    StartMenu();
    if (HasFatalFailure()) return;
    log.entries.clear();

    const std::shared_ptr<Step> step = ending.step();
    EXPECT_TRUE(step->Execute(Application::kHeadlessStep));
    const std::string panelPath = std::string(ending.scene) + "/Canvas/Panel";
    CanvasGroup* fade = nullptr;
    ASSERT_GE(TickUntil([&] {
        Brasswick::Engine::Log::SetEnabled(true);
        GameObject* panel = Loaded(ending.scene) ? Find(ending.scene, panelPath.c_str()) : nullptr;
        fade = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
        return fade && !LoadingShown() && panel->ActiveInHierarchy() && fade->Alpha() >= 0.999f;
    }, 30 * 10), 0) << "the ending's panel never came up whole\n" << log.Text();
    EXPECT_EQ(&GameStateConfig::Current(), ending.state);
    EXPECT_FALSE(Loaded("MainMenuTablet"));
    const GameObject* text = Find(ending.scene, (panelPath + "/Text").c_str());
    ASSERT_NE(text, nullptr);
    const std::string told = text->GetComponent<Label>()->Text();
    EXPECT_GT(told.size(), 40u) << "a sentence or more: " << told;
    EXPECT_EQ(told.find("Endings/"), std::string::npos) << "the term, not its words: " << told;
    Photograph(std::string("ending-") + ending.name + "-headless.png");

    ASSERT_GE(TickUntil([&] {
        Brasswick::Engine::Log::SetEnabled(true);
        return &GameStateConfig::Current() == &GameStateConfig::mainMenu && !LoadingShown() && CreditsOpen();
    }, 30 * 40), 0) << "the ending never led back to the menu's credits\n" << log.Text();
    EXPECT_FALSE(Loaded(ending.scene));
    EXPECT_FALSE(MainMenu::fromEndGame) << "the credits open once";
    for (const auto& entry : log.entries) {
        EXPECT_TRUE(entry.type != LogType::Warning && entry.type != LogType::Error && entry.type != LogType::Exception)
            << LogTypeName(entry.type) << ": " << entry.message;
    }
}

INSTANTIATE_TEST_SUITE_P(EachEnding, EndingRoadTest, ::testing::ValuesIn(kEndingCases),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.scene); });

} // namespace
} // namespace Cindral::Boot::MenuTests
