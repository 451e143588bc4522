// The mission interface's message lines, letterbox, full-screen pass and currency counter, on the
// shipped "DungeonUITablet" in headless frames of 1/30 s.

#include "MissionUIFixture.h"

#include "hub/UIStarholdCostHandler.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIParticleAttractor.h"
#include "ui/mission/UICinematic.h"
#include "ui/mission/UIErrorMessage.h"
#include "ui/mission/UIErrorMessageMiddle.h"
#include "ui/mission/UIMeta.h"
#include "ui/mission/UIParticleReceiver.h"
#include "ui/mission/UIPostFX.h"
#include "ui/mission/UIResourceNoctrine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace UI = Cindral::Dungeon::UI;

class ScreenOverlaysTest : public MissionUITest {
protected:
    template <class T>
    T* Screen()
    {
        T* found = UIManager::GetUI<T>();
        EXPECT_NE(found, nullptr);
        return found;
    }
    Engine::RecordingAudioBackend& Recorder() { return dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend()); }
    // One-shots played since the last call, with the object each followed.
    std::vector<std::pair<std::string, std::string>> TakeSounds()
    {
        std::vector<std::pair<std::string, std::string>> found;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShot || call.kind == Engine::AudioCall::Kind::OneShotAttached) {
                found.emplace_back(call.path, call.attachedObject);
            }
        }
        Recorder().Clear();
        return found;
    }
    static float ScaleX(const Engine::GameObject* object) { return object->GetTransform().LocalScale().x; }
    static float Height(const Engine::GameObject* object) { return object->GetTransform().LocalScale().y; }
    std::shared_ptr<Engine::Material> LoadMaterial(const std::string& name)
    {
        auto material = app.Render().Content().LoadMaterial(name);
        EXPECT_NE(material, nullptr) << name;
        return material;
    }
};

// What is tested: the edge line's life for the three kinds of duration, and the middle line going
//   out even when told to stay. Actions: show each line from its hidden state and sample its scale
//   and activity. Expected: a 2 s line is at scale 1 after 0.25 s (in-sine from 0), still shown at
//   2.25 s, gone at 2.5 s; 0 s goes out right after the scale-in; -1 stays on the edge and goes on
//   the middle line.
TEST_F(ScreenOverlaysTest, MessageLinesScaleInHoldAndGoOutByTheirDuration)
{
    auto* edge = Screen<UI::UIErrorMessage>();
    auto* middle = Screen<UI::UIErrorMessageMiddle>();
    ASSERT_TRUE(edge && middle);
    const struct {
        const char* what;
        UI::UIErrorLine* line;
        float duration;
        bool holds;         // waits at scale 1 after its scale-in
        float stillShownAt;
        float goneAt;  // negative: never
    } rows[] = {
        {"edge, 2 s", edge, 2.0f, true, 2.3f, 2.65f},
        {"edge, 0 s", edge, 0.0f, false, 0.3f, 0.65f},
        {"edge, stays", edge, -1.0f, true, 5.0f, -1.0f},
        {"middle, 2 s", middle, 2.0f, true, 2.3f, 2.65f},
        {"middle, -1 goes anyway", middle, -1.0f, false, 0.3f, 0.65f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.line->Hide();
        Engine::GameObject* object = row.line->GetGameObject();
        object->GetTransform().SetLocalScale(glm::vec3(0.0f));
        row.line->Show("Out of reach", row.duration);
        EXPECT_TRUE(row.line->IsShown());
        EXPECT_EQ(object->FindChild("Text")->GetComponent<Engine::Label>()->Text(), "Out of reach");
        auto* group = object->GetComponent<Engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "the fade waits 0.1 s";
        Seconds(0.1f);
        EXPECT_GT(ScaleX(object), 0.0f);
        EXPECT_LT(ScaleX(object), 0.3f) << "in-sine starts slowly";
        float elapsed = 0.1f;
        if (row.holds) {
            Seconds(0.3f);
            elapsed += 0.3f;
            EXPECT_FLOAT_EQ(ScaleX(object), 1.0f) << "grown in 0.25 s";
            EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "faded in over 0.15 s";
        }
        Seconds(row.stillShownAt - elapsed);
        EXPECT_TRUE(row.line->IsShown());
        if (row.goneAt < 0.0f) continue;
        Seconds(row.goneAt - row.stillShownAt);
        EXPECT_FALSE(row.line->IsShown());
        EXPECT_FLOAT_EQ(ScaleX(object), 0.0f);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    }
}

// What is tested: a show while the line goes out restarts it from where it stands. Actions: show
//   for 0 s, wait into the scale-out, show again for 1 s. Expected: the second show grows from
//   the shrunk scale back to 1, its text the new one, and the first show's way out no longer
//   switches it off.
TEST_F(ScreenOverlaysTest, AShowDuringTheWayOutRestartsFromTheCurrentScale)
{
    auto* edge = Screen<UI::UIErrorMessage>();
    ASSERT_NE(edge, nullptr);
    edge->Show("First", 0.0f);
    Seconds(0.4f);
    const float shrunk = ScaleX(edge->GetGameObject());
    ASSERT_LT(shrunk, 1.0f);
    ASSERT_GT(shrunk, 0.0f);
    edge->Show("Second", 1.0f);
    Frames(1);
    EXPECT_GT(ScaleX(edge->GetGameObject()), shrunk * 0.99f) << "grows from where it stood";
    Seconds(0.5f);
    EXPECT_TRUE(edge->IsShown());
    EXPECT_FLOAT_EQ(ScaleX(edge->GetGameObject()), 1.0f);
    EXPECT_EQ(edge->Text(), "Second");
}

// What is tested: the letterbox bars. Actions: show, wait 0.8 s, hide, wait 0.8 s; then hide the
//   hidden bars. Expected: heights 0 -> 1 -> 0 in 0.8 s each, off after the hide; hiding hidden
//   bars switches the letterbox on and off again 0.8 s later.
TEST_F(ScreenOverlaysTest, TheLetterboxBarsGrowAndShrinkInEightTenths)
{
    auto* bars = Screen<UI::UICinematic>();
    ASSERT_NE(bars, nullptr);
    // The registry's start hides the flat bars too: on, then off 0.8 s later.
    Seconds(1.0f);
    EXPECT_FALSE(bars->IsShown());
    EXPECT_FLOAT_EQ(Height(bars->Top()), 0.0f);
    bars->Show();
    Seconds(0.4f);
    EXPECT_GT(Height(bars->Top()), 0.0f);
    EXPECT_LT(Height(bars->Bottom()), 1.0f);
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(Height(bars->Top()), 1.0f);
    EXPECT_FLOAT_EQ(Height(bars->Bottom()), 1.0f);
    bars->Hide();
    EXPECT_TRUE(bars->IsShown());
    Seconds(0.95f);
    EXPECT_FLOAT_EQ(Height(bars->Top()), 0.0f);
    EXPECT_FALSE(bars->IsShown());

    bars->Hide();
    EXPECT_TRUE(bars->IsShown()) << "on while the flat bars 'shrink'";
    Seconds(0.7f);
    EXPECT_TRUE(bars->IsShown());
    Seconds(0.3f);
    EXPECT_FALSE(bars->IsShown());
}

// What is tested: the full-screen pass lasts its duration squared, drives "Fade" and
//   "_GlobalTime", and works on a copy of its own each play. Actions: play 1, 2 and 0.5; sample
//   halfway and past the end. Expected: 1 lasts 1 s, 2 lasts 4 s, 0.5 lasts 0.25 s; halfway
//   "Fade" is 0.5 and "_GlobalTime" half the duration; at the end the copy is dropped, the pass
//   gone, the component disabled; the given material is never written.
TEST_F(ScreenOverlaysTest, TheScreenPassLastsItsDurationSquaredOnAFreshCopy)
{
    auto* pass = Screen<UI::UIPostFX>();
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->Enabled()) << "disabled at start";
    const auto given = LoadMaterial("UI/PostFXHurt");
    ASSERT_NE(given, nullptr);
    const float untouched = given->GetFloat(UI::UIPostFX::kFade);
    const struct {
        float duration;
        float lasts;
    } rows[] = {{1.0f, 1.0f}, {2.0f, 4.0f}, {0.5f, 0.25f}};
    std::shared_ptr<Engine::Material> previous;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.duration);
        pass->Play(given, row.duration);
        ASSERT_NE(pass->Material(), nullptr);
        EXPECT_NE(pass->Material(), given);
        EXPECT_NE(pass->Material(), previous) << "a fresh copy each play";
        previous = pass->Material();
        const std::shared_ptr<Engine::Material> copy = pass->Material();
        Seconds(row.lasts * 0.5f);
        EXPECT_TRUE(pass->IsPlaying());
        EXPECT_TRUE(pass->IsDrawn());
        EXPECT_NEAR(copy->GetFloat(UI::UIPostFX::kFade), 0.5f, 0.08f);
        EXPECT_NEAR(copy->GetFloat(UI::UIPostFX::kGlobalTime), row.duration * 0.5f, 0.08f * row.duration);
        Seconds(row.lasts * 0.5f + 0.05f);
        EXPECT_EQ(pass->Material(), nullptr) << "dropped at the end";
        EXPECT_FALSE(pass->IsDrawn()) << "the picture goes through unchanged";
        Frames(2);
        EXPECT_FALSE(pass->Enabled());
        EXPECT_LE(copy->GetFloat(UI::UIPostFX::kFade), 1e-6f) << "ran down to the end";
    }
    EXPECT_FLOAT_EQ(given->GetFloat(UI::UIPostFX::kFade), untouched);
}

// What is tested: an always-active pass draws the material as given; disabling it zeroes
//   "_GlobalTime". Actions: mark the pass always active, play 1 with "Fade" set to 0.3 on the
//   copy, run 0.5 s; disable it. Expected: "Fade" still 0.3, drawn; disabled, "_GlobalTime" 0 and
//   the pass off screen.
TEST_F(ScreenOverlaysTest, AnAlwaysActivePassLeavesItsMaterialAlone)
{
    auto* pass = Screen<UI::UIPostFX>();
    ASSERT_NE(pass, nullptr);
    pass->alwaysActive = true;
    pass->Play(LoadMaterial("UI/PostFXHurt"), 1.0f);
    const std::shared_ptr<Engine::Material> copy = pass->Material();
    ASSERT_NE(copy, nullptr);
    copy->SetFloat(UI::UIPostFX::kFade, 0.3f);
    copy->SetFloat(UI::UIPostFX::kGlobalTime, 0.7f);
    Seconds(0.5f);
    EXPECT_TRUE(pass->IsDrawn());
    EXPECT_FLOAT_EQ(copy->GetFloat(UI::UIPostFX::kFade), 0.3f);
    EXPECT_FLOAT_EQ(copy->GetFloat(UI::UIPostFX::kGlobalTime), 0.7f);
    pass->SetEnabled(false);
    EXPECT_FLOAT_EQ(copy->GetFloat(UI::UIPostFX::kGlobalTime), 0.0f);
    Frames(1);
    EXPECT_FALSE(pass->IsDrawn());
    pass->alwaysActive = false;
}

class CurrencyCounterTest : public ScreenOverlaysTest {
protected:
    void SetUp() override
    {
        // The meta bar holding the counter, shown as a mission shows it.
        auto* meta = Screen<UI::UIMeta>();
        ASSERT_NE(meta, nullptr);
        meta->Show();
        counter = Screen<UI::UIResourceNoctrine>();
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(counter->CostHandler(), nullptr);
        ASSERT_NE(counter->FxAttractor(), nullptr);
        receiver = UI::UIParticleReceiver::Find();
        ASSERT_NE(receiver, nullptr);
        counter->Initialize(120);
        // The counter counts to a new number in about a second at most.
        Seconds(1.2f);
        TakeSounds();
    }
    std::string Shown() const
    {
        const Engine::Label* label = counter->CostHandler()->TxtCost();
        return label ? label->Text() : "?";
    }
    bool EmitterOn() const { return counter->FxAttractor()->ActiveSelf(); }
    Engine::GameObject* EmitterParent() const
    {
        Engine::Transform* parent = counter->FxAttractor()->GetTransform().Parent();
        return parent ? parent->GetGameObject() : nullptr;
    }

    UI::UIResourceNoctrine* counter = nullptr;
    UI::UIParticleReceiver* receiver = nullptr;
};

// What is tested: the starting amount, and a gain flying in with its effect. Actions:
//   Initialize(120); Add((0.5, 0.5, 0), 30, true); sample at 0.9 s, 1.1 s and 4.1 s. Expected: 120
//   shown, not coloured by the currency owned; at once the emitter on, under the canvas, at its
//   centre, the gain sound on the receiver; the number still 120 before 1 s, 150 after with the
//   iteration sound on the counter; at 4 s the emitter back under the counter, off.
TEST_F(CurrencyCounterTest, AGainFliesFromItsPlaceAndCountsUpASecondLater)
{
    EXPECT_EQ(counter->Quantity(), 120);
    EXPECT_EQ(Shown(), "120");
    EXPECT_FALSE(counter->CostHandler()->evaluate) << "the mission's amount is not a price";
    EXPECT_FALSE(EmitterOn());

    counter->Add(glm::vec3(0.5f, 0.5f, 0.0f), 30, true);
    EXPECT_TRUE(EmitterOn());
    Engine::GameObject* canvas = EmitterParent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas, counter->GetGameObject()) << "moved under the canvas";
    EXPECT_NE(canvas->GetComponent<Engine::Canvas>(), nullptr);
    auto* rect = counter->FxAttractor()->GetComponent<Engine::RectTransform>();
    EXPECT_NEAR(rect->AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(counter->ParticleAttractor()->GetTarget(), &receiver->GetGameObject()->GetTransform());
    const auto gained = TakeSounds();
    ASSERT_EQ(gained.size(), 1u);
    EXPECT_EQ(gained[0].first, UI::UIResourceNoctrine::kSoundGain);
    EXPECT_EQ(gained[0].second, receiver->GetGameObject()->Name());

    Seconds(0.9f);
    EXPECT_EQ(counter->Quantity(), 120);
    Seconds(0.2f);
    EXPECT_EQ(counter->Quantity(), 150);
    Seconds(1.0f);
    EXPECT_EQ(Shown(), "150") << "counted up";
    const auto counted = TakeSounds();
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted[0].first, UI::UIResourceNoctrine::kSoundIteration);
    EXPECT_EQ(counted[0].second, counter->GetGameObject()->Name());
    EXPECT_TRUE(EmitterOn());
    Seconds(2.0f);
    EXPECT_FALSE(EmitterOn());
    EXPECT_EQ(EmitterParent(), counter->GetGameObject());
}

// What is tested: a gain without its effect, and two gains close together. Actions: a gain of 5
//   with the effect off; later two gains with it 0.5 s apart. Expected: no emitter and no gain
//   sound for the first, its number counted after 1 s; the two sums shown at 1 s and 1.5 s; the
//   emitter off 4 s after the first gain, while the second's return is still to come.
TEST_F(CurrencyCounterTest, GainsWithoutEffectAndCloseTogetherEachCountAfterASecond)
{
    counter->Add(glm::vec3(0.2f, 0.8f, 0.0f), 5, false);
    EXPECT_FALSE(EmitterOn());
    Seconds(1.1f);
    EXPECT_EQ(counter->Quantity(), 125);
    const auto sounds = TakeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, UI::UIResourceNoctrine::kSoundIteration);
    Seconds(3.0f);

    counter->Add(glm::vec3(0.5f, 0.5f, 0.0f), 10, true);
    Seconds(0.5f);
    counter->Add(glm::vec3(0.25f, 0.75f, 0.0f), 20, true);
    Seconds(0.55f);
    EXPECT_EQ(counter->Quantity(), 135) << "the first sum at 1 s";
    Seconds(0.5f);
    EXPECT_EQ(counter->Quantity(), 155) << "the second at 1.5 s";
    Seconds(2.55f);
    EXPECT_FALSE(EmitterOn()) << "off 4 s after the first gain";
}

} // namespace
} // namespace MissionUITests
