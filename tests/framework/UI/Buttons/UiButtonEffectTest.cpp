/*
 * Checks how button effects turn a button's state into visible changes: a picture, a colour, a
 * label's text or an object shown beside the button. The tests move a scripted pointer or lock the
 * button, a frame runs, the button changes state, and its effects end the old state and begin the
 * new one. Results are read from the image, label and highlight object in the loaded scene. Other
 * tests call an effect directly, to see which record it picks for a state or which object it wires
 * itself to.
 */
#include "framework/UI/Buttons/UiButtonSceneFixture.h"

#include "framework/UI/Buttons/Effects/UiButtonEffect.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectGameObject.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectImage.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectTextMeshProUi.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIFields.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Brasswick::UI::Testing {
namespace {

using STATE = UiButton::STATE;
using ::testing::ElementsAre;

// Parses a colour written as in the scene, such as "#F0C43C". A text that does not parse fails the
// test and is named in the message, but the test goes on.
Engine::Color Hex(const char* text)
{
    Engine::Color color;
    EXPECT_TRUE(Engine::UIFields::ParseHexColor(text, color)) << text;
    return color;
}

// Writes down the effect calls it gets, under its name.
class RecordingEffect : public UiButtonEffect<UiButtonEffectData> {
public:
    // The list belongs to the test and is only pointed to, so it must outlive the effect. Sharing
    // one list between effects is what makes their relative order visible.
    RecordingEffect(std::string name, std::vector<std::string>* calls) : name(std::move(name)), calls(calls) {}

protected:
    void Preview(STATE state) override { Note("Preview", state); }
    void Begin(STATE state) override { Note("Begin", state); }
    void End(STATE state) override { Note("End", state); }

private:
    // Writes the state as its number: effect "A" ending NORMAL gives "A.End(0)", and beginning
    // HIGHLIGHTED gives "A.Begin(1)".
    void Note(const char* what, STATE state)
    {
        calls->push_back(name + "." + what + "(" + std::to_string(static_cast<int>(state)) + ")");
    }
    std::string name;
    std::vector<std::string>* calls;
};

class UiButtonEffectTest : public UiButtonSceneFixture {
protected:
    // Loading also sets the scripted input, which the pointer helpers below need.
    UiButtonEffectTest() { LoadScene(); }

    static constexpr const char* kPlay = "UIRoot/Menu/Play";
    UiButton* PlayButton() const { return Get<UiButton>(kPlay); }
    UiButtonEffectImage* PlayImageEffect() const { return Get<UiButtonEffectImage>(kPlay); }
    Engine::Image* PlayImage() const { return Get<Engine::Image>(kPlay); }
    void EnterPlay() { PointAt(kPlay); }
    // Disables the button through a lock constraint beside it, not by setting its state.
    void DisablePlay() { Lock(kPlay, true); }
};

TEST_F(UiButtonEffectTest, GetButtonUpdateGivesEachStatesRecordAndPointsItBack)
{
    UiButtonEffectImage* effect = PlayImageEffect();
    ASSERT_NE(effect, nullptr);
    // Records are compared by address, so a copy with equal values would not pass. The last two
    // states, 6 and -1, lie outside the named ones and fall back to the normal record.
    const struct {
        STATE state;
        const UiButtonEffectDataImage* record;
    } cases[] = {
        {STATE::NORMAL, &effect->normal},
        {STATE::HIGHLIGHTED, &effect->highlighted},
        {STATE::PRESSED, &effect->pressed},
        {STATE::DISABLED, &effect->disabled},
        {STATE::CUSTOM1, &effect->custom1},
        {STATE::CUSTOM2, &effect->custom2},
        {static_cast<STATE>(6), &effect->normal},
        {static_cast<STATE>(-1), &effect->normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Cleared before each call, so the three cases that return the normal record show that the
        // call itself sets the pointer back to the effect.
        effect->normal.buttonEffect = nullptr;
        UiButtonEffectDataImage& record = effect->GetButtonUpdate(c.state);
        EXPECT_EQ(&record, c.record);
        EXPECT_EQ(record.buttonEffect, static_cast<IUiButtonEffect*>(effect));
    }
    // The records are the scene's, over the defaults.
    EXPECT_EQ(effect->highlighted.sprite, "coin");
    EXPECT_EQ(effect->highlighted.color, Hex("#F0C43C"));
    EXPECT_EQ(effect->custom2.sprite, "");
    EXPECT_EQ(effect->custom2.color, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(UiButtonEffectTest, EachStateShowsItsPictureColourAndHighlight)
{
    auto* caption = Get<Engine::Label>("UIRoot/Menu/Play/Caption");
    Engine::GameObject* highlight = Object("UIRoot/Menu/GamepadHighlight");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(highlight, nullptr);
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Engine::Color idle{0.25f, 0.30f, 0.38f, 1.0f};
    // The steps form one sequence, each starting from the state the last one left. Releasing gives
    // HIGHLIGHTED and not NORMAL because the pointer is still over the button, and the highlight
    // object stays shown while pressed.
    const struct {
        const char* step;
        std::function<void()> act;
        STATE state;
        const char* sprite;
        Engine::Color image;
        Engine::Color caption;
        bool highlighted;
    } steps[] = {
        {"enter", [this] { EnterPlay(); }, STATE::HIGHLIGHTED, "coin", Hex("#F0C43C"), Hex("#1A1A1A"), true},
        {"down", [this] { Press(); }, STATE::PRESSED, "coin", Hex("#B08A20"), Hex("#1A1A1A"), true},
        {"up", [this] { Release(); }, STATE::HIGHLIGHTED, "coin", Hex("#F0C43C"), Hex("#1A1A1A"), true},
        {"exit", [this] { PointAway(); }, STATE::NORMAL, "panel", idle, white, false},
        {"disable", [this] { DisablePlay(); }, STATE::DISABLED, "panel", {0.2f, 0.2f, 0.2f, 0.6f},
         {0.5f, 0.5f, 0.5f, 1.0f}, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(PlayButton()->GetState(), s.state);
        EXPECT_EQ(PlayImage()->SpriteName(), s.sprite);
        EXPECT_EQ(PlayImage()->GetColor(), s.image);
        EXPECT_EQ(caption->GetColor(), s.caption);
        EXPECT_EQ(highlight->ActiveSelf(), s.highlighted);
    }
    // The scene wires this button's effects fully, so none of them has a missing target to report.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'Play'"}), 0);
}

TEST_F(UiButtonEffectTest, TheImageChangesOnlyWhatItsSwitchesAllow)
{
    UiButtonEffectImage* effect = PlayImageEffect();
    const Engine::Color before{0.1f, 0.2f, 0.3f, 1.0f};
    const struct {
        bool updateSprite;
        bool updateColor;
        const char* sprite;
        Engine::Color color;
    } cases[] = {
        {false, true, "panel", Hex("#F0C43C")},
        {true, false, "coin", before},
        {false, false, "panel", before},
        {true, true, "coin", Hex("#F0C43C")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sprite " << c.updateSprite << ", colour " << c.updateColor);
        // Leaving comes first, for two reasons: the button must be back in NORMAL for the next
        // entry to change its state, and leaving may itself repaint the image under the previous
        // case's switches. Only then are the picture and colour set to known values.
        PointAway();
        PlayImage()->SetSpriteByName("panel");
        PlayImage()->SetColor(before);
        effect->updateSprite = c.updateSprite;
        effect->updateColor = c.updateColor;
        EnterPlay();
        ASSERT_EQ(PlayButton()->GetState(), STATE::HIGHLIGHTED);
        EXPECT_EQ(PlayImage()->SpriteName(), c.sprite);
        EXPECT_EQ(PlayImage()->GetColor(), c.color);
    }
}

TEST_F(UiButtonEffectTest, TheLabelTakesTheStateColourAndTheOneNewText)
{
    auto* effect = Get<UiButtonEffectTextMeshProUi>(kPlay);
    auto* caption = Get<Engine::Label>("UIRoot/Menu/Play/Caption");
    // With colour off and text on, entering may change only the text. The label would otherwise
    // turn #1A1A1A, so staying white shows the switch is obeyed.
    effect->updateColor = false;
    effect->updateText = true;
    effect->newText = "<color=#F0C43C>Go</color>";
    EnterPlay();
    EXPECT_EQ(caption->Text(), effect->newText);
    EXPECT_TRUE(caption->IsRich()) << "authored text keeps its markup";
    EXPECT_EQ(caption->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "colour switched off";
}

TEST_F(UiButtonEffectTest, EffectsEndTheOldStateThenBeginTheNewInComponentOrder)
{
    std::vector<std::string> calls;
    Engine::GameObject* play = Object(kPlay);
    // Adding A before B fixes the order expected below. Each effect ends and begins before the
    // next one is called, so the result is not both Ends followed by both Begins.
    play->AddComponent<RecordingEffect>("A", &calls);
    play->AddComponent<RecordingEffect>("B", &calls);
    EnterPlay();
    EXPECT_THAT(calls, ElementsAre("A.End(0)", "A.Begin(1)", "B.End(0)", "B.Begin(1)"));

    calls.clear();
    // The last component is B. Previewing reaches that one effect alone and neither ends nor
    // begins a state, so A writes nothing.
    play->GetComponents<RecordingEffect>().back()->PreviewState(STATE::CUSTOM2);
    EXPECT_THAT(calls, ElementsAre("B.Preview(5)"));
    // They write to this test's list: gone before the scene shuts down.
    for (RecordingEffect* effect : play->GetComponents<RecordingEffect>()) Engine::GameObject::DestroyImmediate(effect);
}

TEST_F(UiButtonEffectTest, SetgObjectWiresTheHighlightBesideTheButton)
{
    const struct {
        const char* button;
        const char* expected;  // null: none there
    } cases[] = {
        {kPlay, "UIRoot/Menu/GamepadHighlight"},
        {"UIRoot/Bare", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* effect = Get<UiButtonEffectGameObject>(c.button);
        // Drops whatever the scene wired, so that the object found afterwards can only come from
        // SetgObject.
        effect->gObject.Set(nullptr);
        effect->SetgObject();
        EXPECT_EQ(effect->gObject.Peek(), c.expected ? Object(c.expected) : nullptr);
    }
    // An effect on a scene root has no parent to look in.
    auto* loose = scene->CreateGameObject("Loose")->AddComponent<UiButtonEffectGameObject>();
    loose->SetgObject();
    EXPECT_EQ(loose->gObject.Peek(), nullptr);
}

TEST_F(UiButtonEffectTest, EffectsWithoutTheirTargetDoNothingAndWarnOnce)
{
    UiButton* bare = Get<UiButton>("UIRoot/Bare");
    const Engine::Color authored{0.25f, 0.30f, 0.38f, 1.0f};
    // The pointer enters twice, which gives the effects several state changes with their targets
    // missing. A warning per change would push the counts below past one.
    PointAt("UIRoot/Bare");
    PointAway();
    PointAt("UIRoot/Bare");
    EXPECT_EQ(bare->GetState(), STATE::HIGHLIGHTED) << "the button itself works on";
    // The object does have an image, but the effect does not fall back to it when its own target
    // is not set, so the authored colour stays.
    EXPECT_EQ(Get<Engine::Image>("UIRoot/Bare")->GetColor(), authored) << "its image is not the effect's";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UiButtonEffectImage] 'Bare'"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UiButtonEffectTextMeshProUi] 'Bare'", "UIRoot/Bare/Missing"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UiButtonEffectGameObject] 'Bare'"}), 1);
}

} // namespace
} // namespace Brasswick::UI::Testing
