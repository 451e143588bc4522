#include "StateHookFixture.h"

#include "framework/FrameworkTypes.h"
#include "framework/sound/FmodRandomSoundObject.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace AnimationTests {
namespace {

using StateHooksTest = StateHookFixture;

TEST_F(StateHooksTest, EnterAndExitWritesHappenOnlyOnTheirSide)
{
    Frames(1);
    Enter("Hit");  // Stagger is written on entry, Guard on exit
    EXPECT_FLOAT_EQ(animator->GetFloat("Stagger"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Guard"), 0.0f);
    animator->SetFloat("Stagger", 0.25f);
    Frames(3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Stagger"), 0.25f) << "no writes while the state plays";
    Enter("Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Guard"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Stagger"), 0.25f);
}

TEST_F(StateHooksTest, AProgressiveWriteMovesFromTheEntryValueAtTheScaledTime)
{
    // Attack: value 10, multiplier 2; one frame at this speed plays a quarter of the clip.
    const struct {
        float entryValue;
        std::vector<float> perFrame;  // at normalised times 0.25, 0.5, 0.75
    } cases[] = {{0.0f, {5.0f, 10.0f, 10.0f}}, {4.0f, {7.0f, 10.0f, 10.0f}}};
    Frames(1);
    animator->SetSpeed(3.75f);
    for (const auto& c : cases) {
        animator->SetFloat("Charge", c.entryValue);
        Enter("Attack");
        for (std::size_t frame = 0; frame < c.perFrame.size(); ++frame) {
            Frames(1);
            EXPECT_NEAR(animator->NormalizedTime(), 0.25f * (frame + 1), 1e-4f);
            EXPECT_NEAR(animator->GetFloat("Charge"), c.perFrame[frame], 1e-4f) << c.entryValue << " " << frame;
        }
    }
}

TEST_F(StateHooksTest, AStateSoundTakesItsPathAtOnceAndWaitsItsOwnDelay)
{
    auto swing = content.Named<Brasswick::Sound::FmodRandomSoundObject>("SfxUnitSwing");
    ASSERT_NE(swing, nullptr);
    Frames(1);
    random->value = 4;
    random->draws = 0;
    Enter("Attack");  // the hook waits 0.25 s; the sound asset's own 1 s is not used
    EXPECT_EQ(random->draws, 1) << "the path is drawn on entry";
    Frames(7);
    EXPECT_TRUE(OneShots().empty());
    Frames(1);
    EXPECT_EQ(OneShots(), std::vector<std::string>{swing->randomEvents[4 % 3]});
    EXPECT_EQ(random->draws, 1);
    Recorder().Clear();
    Frames(30);
    for (const std::string& path : OneShots()) {
        EXPECT_EQ(std::count(swing->randomEvents.begin(), swing->randomEvents.end(), path), 0)
            << "plays once, not again after the asset's delay: " << path;
    }
}

TEST_F(StateHooksTest, TheSoundIndexIsTheRoundedBlendHeldWithinTheList)
{
    Frames(1);
    const struct {
        float blend;
        const char* played;
    } cases[] = {
        {2.5f, "event:/SFX/Units/M_Sfx_Hit_Heavy"},  // halves go to the even index
        {0.5f, "event:/SFX/Units/M_Sfx_Hit_Light"},
        {1.5f, "event:/SFX/Units/M_Sfx_Hit_Heavy"},
        {1.2f, "event:/SFX/Units/M_Sfx_Hit_Medium"},
        {7.0f, "event:/SFX/Units/M_Sfx_Hit_Heavy"},  // beyond the list: the last
        {-0.7f, "event:/SFX/Units/M_Sfx_Hit_Light"},  // below it: the first
    };
    for (const auto& c : cases) {
        animator->SetFloat("HitSound", c.blend);
        Enter("Hit");
        EXPECT_EQ(OneShots(), std::vector<std::string>{c.played}) << c.blend;
        // The exit sound plays at once although its record has a delay; then the idle pick's.
        Enter("Idle");
        EXPECT_EQ(OneShots(), (std::vector<std::string>{"event:/SFX/Units/M_Sfx_Recover",
                                                        "event:/SFX/Units/M_Sfx_Idle_Breath"}))
            << c.blend;
    }

    // Recoil: a null entry plays nothing, the next one plays; its state sound is null.
    animator->SetFloat("RecoilSound", 0.0f);
    Enter("Recoil");
    Frames(5);
    EXPECT_TRUE(OneShots().empty());
    animator->SetFloat("RecoilSound", 1.0f);
    Enter("Recoil");
    EXPECT_EQ(OneShots(), std::vector<std::string>{"event:/SFX/Units/M_Sfx_Recoil"});
}

TEST_F(StateHooksTest, ANamedDescendantIsHiddenForTheStateOnly)
{
    Frames(1);
    Enter("Attack");
    EXPECT_FALSE(sheath->ActiveSelf()) << "found two levels down";
    Frames(3);
    EXPECT_FALSE(sheath->ActiveSelf());
    Frames(20);  // the attack ends on its own and goes back to idle
    ASSERT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(sheath->ActiveSelf());

    // Hit names an object the unit does not hold; one of that name elsewhere is not touched.
    Enter("Hit");
    Enter("Idle");
    EXPECT_TRUE(visor->ActiveSelf());
    EXPECT_TRUE(sheath->ActiveSelf());
    EXPECT_TRUE(unit->ActiveSelf());
    EXPECT_TRUE(sheath->Parent()->ActiveSelf());
}

// Each hook's fields as a controller file gives them: a value of the wrong form is a
// ContentError that names the field.
TEST(StateHookFieldsTest, BadFieldValuesAreContentErrorsNamingTheField)
{
    LogCapture log;
    GameContent content;
    Brasswick::Engine::StateBehaviourRegistry registry;
    ASSERT_TRUE(Brasswick::FrameworkTypes::RegisterStateBehaviours(registry));
    const auto context = content.registry.FindByName("GameContextNone", "GameContextNone");
    ASSERT_NE(context, nullptr);
    const std::string notASound = context->guid.ToString();
    const struct {
        const char* type;
        nlohmann::json fields;
        const char* field;
    } cases[] = {
        {"StateMachineRandom", {{"weights", "1, 0, 3"}}, "weights"},
        {"StateMachineRandom", {{"weights", {1, 0.5}}}, "weights"},
        {"StateMachineRandom", {{"weights", {1, 5000000000LL}}}, "weights"},
        {"StateMachineRandom", {{"transtionDuration", "fast"}}, "transtionDuration"},
        {"StateMachineRandom", {{"sfxs", "event:/SFX/Units/M_Sfx_Rest"}}, "sfxs"},
        {"StateMachineRandom", {{"sfxs", {12}}}, "sfxs"},
        {"StateMachineRandom", {{"sfxs", {"not-a-guid"}}}, "sfxs"},
        {"StateMachineRandom", {{"sfxs", {notASound}}}, "sfxs"},
        {"StateMachineSetParameter", {{"type", 3}}, "type"},
        {"StateMachineSetParameter", {{"type", "ENTER"}}, "type"},
        {"StateMachineSetParameter", {{"progressiveSpeedMultiplier", true}}, "progressiveSpeedMultiplier"},
        {"StateMachineSfx", {{"delay", "soon"}}, "delay"},
        {"StateMachineSfx", {{"sfx", {{"eventName", 7}}}}, "sfx"},
        {"StateMachineSfx", {{"sfx", {{"eventName", "event:/SFX/Units/M_Sfx_Rest"}, {"delay", "1"}}}}, "sfx"},
        {"StateMachineSfx", {{"sfx", {{"path", "event:/SFX/Units/M_Sfx_Rest"}}}}, "sfx"},
        {"StateMachineSfxParameter", {{"sfxs", nlohmann::json::object()}}, "sfxs"},
        {"StateMachineShowHideObjectOnStartAndExit", {{"objectName", 5}}, "objectName"},
    };
    for (const auto& c : cases) {
        auto hook = registry.Create(c.type);
        ASSERT_NE(hook, nullptr) << c.type;
        try {
            hook->LoadFields(Brasswick::Engine::FieldReader(c.fields, "hook test"));
            ADD_FAILURE() << c.type << " accepted " << c.fields.dump();
        } catch (const Brasswick::Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
    Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
}

TEST(StateHookFieldsTest, TheFrameworkRegistersTheHooksTheShippedControllerNames)
{
    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app(SceneTests::ContentDir());
    ASSERT_TRUE(Brasswick::FrameworkTypes::RegisterStateBehaviours(app.Animation().Hooks()));
    const auto controller = app.Animation().LoadController("Tests/StateHooks");
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
    EXPECT_GE(controller->States().size(), 1u);
    EXPECT_FALSE(Brasswick::FrameworkTypes::RegisterStateBehaviours(app.Animation().Hooks()))
        << "the names are taken once";
    Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
}

} // namespace
} // namespace AnimationTests
