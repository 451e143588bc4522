#include "MenuWindowsFixture.h"

#include "platform/localization/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UIWindowNewGame.h"

#include <optional>

namespace MenuTests {
namespace {

using Cindral::Dungeon::UI::UIWindowNewGame;
using Data = UIWindowNewGame::Data;
using DIFFICULTY = Data::DIFFICULTY;

// Everything but the four rows, to show they stay at their defaults.
void ExpectUntouchedAsDefault(const Data& data)
{
    const Data d = Data::Default();
    EXPECT_EQ(data.startDifficulty, d.startDifficulty);
    EXPECT_EQ(data.startAvailableWeapon, d.startAvailableWeapon);
    EXPECT_EQ(data.startAoeWeapon, d.startAoeWeapon);
    EXPECT_EQ(data.startNoctrineStart, d.startNoctrineStart);
    EXPECT_EQ(data.startCanticle, d.startCanticle);
    EXPECT_EQ(data.schismarDlc, d.schismarDlc);
    EXPECT_EQ(data.awakening, d.awakening);
    EXPECT_EQ(data.awakeningRoom, d.awakeningRoom);
    EXPECT_EQ(data.awakeningTurn, d.awakeningTurn);
    EXPECT_EQ(data.forgewrightLife, d.forgewrightLife);
    EXPECT_EQ(data.extraVexil, d.extraVexil);
    EXPECT_EQ(data.vexilLife, d.vexilLife);
    EXPECT_EQ(data.extraFight, d.extraFight);
    EXPECT_EQ(data.extraMovement, d.extraMovement);
    EXPECT_EQ(data.discipline, d.discipline);
    EXPECT_EQ(data.skillCooldown, d.skillCooldown);
    EXPECT_EQ(data.techWeaponOne, d.techWeaponOne);
    EXPECT_EQ(data.enhancedExploration, d.enhancedExploration);
    EXPECT_EQ(data.narrativeEvent, d.narrativeEvent);
    EXPECT_EQ(data.glyphEvent, d.glyphEvent);
    EXPECT_EQ(data.availableWeapon, d.availableWeapon);
    EXPECT_EQ(data.aoeWeapon, d.aoeWeapon);
    EXPECT_EQ(data.noctrineStart, d.noctrineStart);
    EXPECT_EQ(data.noctrineModifier, d.noctrineModifier);
    EXPECT_EQ(data.canticle, d.canticle);
}

class UIWindowNewGameTest : public MenuWindowsTest {
protected:
    UIWindowNewGameTest()
    {
        manager->Initialize();
        window = manager->GetWindow<UIWindowNewGame>();
        EXPECT_NE(window, nullptr);
        window->Setup(manager, [this] { ++backs; }, [this](const Data& data) { chosen = data; });
    }
    Engine::GameObject* Row(const char* name) { return Object(std::string("MainMenuCanvas/Windows/WindowNewGame/") + name); }
    Engine::Toggle* ToggleRow(const char* name) { return Row(name)->GetComponent<Engine::Toggle>(); }
    Engine::Slider* Difficulty() { return Row("Difficulty")->GetComponent<Engine::Slider>(); }

    UIWindowNewGame* window = nullptr;
    std::optional<Data> chosen;
    int backs = 0;
};

TEST_F(UIWindowNewGameTest, ConfirmHandsTheRowsOverTheDefaults)
{
    const struct {
        const char* name;
        float difficulty;
        bool skipTutorial, ironman, permadeath;
        DIFFICULTY expected;
    } cases[] = {
        {"untouched", -1.0f, false, false, false, DIFFICULTY::NORMAL},
        {"casual skipping the tutorial", 0.0f, true, false, false, DIFFICULTY::CASUAL},
        {"impossible ironman with permadeath", 3.0f, false, true, true, DIFFICULTY::IMPOSSIBLE},
        {"hard, all three on", 2.0f, true, true, true, DIFFICULTY::HARD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.reset();
        manager->Open<UIWindowNewGame>();
        Frames(1);
        Frames(1);
        // Every opening starts from the defaults, whatever the last one chose.
        EXPECT_EQ(Difficulty()->Value(), static_cast<float>(DIFFICULTY::NORMAL));
        EXPECT_FALSE(ToggleRow("SkipTutorial")->IsOn());
        if (c.difficulty >= 0.0f) Difficulty()->SetValue(c.difficulty);
        if (c.skipTutorial) Click(Row("SkipTutorial"));
        if (c.ironman) Click(Row("Ironman"));
        if (c.permadeath) Click(Row("Permadeath"));
        Click(Row("Confirm"));
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->difficulty, c.expected);
        EXPECT_EQ(chosen->skipTutorial, c.skipTutorial);
        EXPECT_EQ(chosen->ironmanMod, c.ironman);
        EXPECT_EQ(chosen->permadeath, c.permadeath);
        ExpectUntouchedAsDefault(*chosen);
        EXPECT_EQ(backs, 0);
        manager->Close();
        Frames(1);
    }
}

TEST_F(UIWindowNewGameTest, TheDifficultyRowNamesItsChoiceAndBackOnlyCloses)
{
    manager->Open<UIWindowNewGame>();
    Frames(1);
    Frames(1);
    auto* name = Row("DifficultyName")->GetComponent<Engine::LocalizedText>();
    EXPECT_EQ(name->Text(), "Normal");
    Difficulty()->SetValue(2.0f);
    EXPECT_EQ(name->Text(), "Hard");
    Difficulty()->SetValue(9.0f);
    EXPECT_EQ(name->Text(), "Impossible") << "the slider holds the last difficulty";

    Click(Row("Back"));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(chosen.has_value());
}

} // namespace
} // namespace MenuTests
