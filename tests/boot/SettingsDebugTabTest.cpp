/*
 * Draws the debug settings tab into a recording GUI and checks that its switches show the current
 * settings and write changes back. Each test draws whole frames, flips switches by label, and
 * counts how often the applied event fires.
 */
#include "boot/SettingsFixture.h"

#include "platform/framework_support/RecordingImmediateGui.h"

#include <string>
#include <vector>

namespace Cindral::Boot {
namespace {

using Brasswick::Engine::IImmediateGui;
using Brasswick::Engine::RecordingImmediateGui;

class SettingsDebugTabTest : public SettingsFixture {
protected:
    SettingsDebugTabTest()
    {
        IImmediateGui::SetCurrent(&gui);
        GameConfigSettings::OnSettingsApplied.Add([this] { ++applied; });
    }
    // The GUI is a member of this fixture, so the global pointer to it is cleared before it is
    // destroyed.
    ~SettingsDebugTabTest() override { IImmediateGui::SetCurrent(nullptr); }

    // The toggles of one frame, as "label=on|off".
    std::vector<std::string> Frame()
    {
        gui.calls.clear();
        GameConfigSettings::DrawSettingsTab();
        std::vector<std::string> shown;
        for (const auto& call : gui.Of("Toggle")) shown.push_back(call.text + "=" + call.extra);
        return shown;
    }

    RecordingImmediateGui gui;
    int applied = 0;
};

TEST_F(SettingsDebugTabTest, ShowsTheNineSwitchesBoundToTheirSettings)
{
    GameConfigSettings::SetBloom(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Fullscreen=on", "Vsync=on", "RunInBackground=on", "Antialiasing=off",
                                                 "AmbiantOcclusion=off", "Bloom=on", "MotionBlur=off", "Reflections=off",
                                                 "DepthOfField=off"}));
    // Neither the setter nor drawing an untouched tab raises the applied event.
    EXPECT_EQ(applied, 0);
}

TEST_F(SettingsDebugTabTest, AppliesOnceInAFrameWhereSwitchesChanged)
{
    Frame();
    // Vsync goes from on to off and DepthOfField from off to on: two changes in one frame, yet one
    // applied event.
    gui.flipped = {"Vsync", "DepthOfField"};
    Frame();
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(GameConfigSettings::Vsync());
    EXPECT_TRUE(GameConfigSettings::DepthOfField());
    EXPECT_EQ(Brasswick::Engine::QualitySettings::VSyncCount(), 0);
    // The fallback of -1 tells a key that was never written from a saved 0.
    EXPECT_EQ(Reopened()->GetInt("Settings_DepthOfField", -1), 1);

    // A further frame without new flips must not apply again.
    Frame();
    EXPECT_EQ(applied, 1);
}

} // namespace
} // namespace Cindral::Boot
