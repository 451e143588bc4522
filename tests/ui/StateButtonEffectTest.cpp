#include "StateButtonScene.h"
#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"

#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIStateButtonGameObjectActivationEffect.h"
#include "ui/buttons/UIStateButtonGraphicAlphaEffect.h"
#include "ui/buttons/UIStateButtonGraphicColorEffect.h"
#include "ui/buttons/UIStateButtonGraphicColorInvert.h"
#include "ui/buttons/UIStateButtonGraphicPortrait.h"
#include "ui/buttons/UIStateButtonImageColorEffect.h"
#include "ui/buttons/UIStateButtonSound.h"
#include "ui/buttons/UIStateButtonSpriteSwapEffect.h"
#include "ui/buttons/UIStateButtonSpriteSwapEffectConfig.h"
#include "ui/buttons/UIStateButtonTextColorEffect.h"
#include "ui/buttons/UITab.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace StateButtonTests {
namespace {

using namespace Cindral::Dungeon::UI;
using Engine::Color;

constexpr STATE kOutOfRange = static_cast<STATE>(7);

Color Hex(const char* text)
{
    Color color;
    EXPECT_TRUE(Engine::UIFields::ParseHexColor(text, color)) << text;
    return color;
}
bool Near(const Color& a, const Color& b)
{
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

// What: every state table falls back to its `normal` value outside the four states.
// Actions: ask the tables of each value kind for 0 to 3, then for 7.
// End state: the four values in order, then `normal`.
TEST(StateButtonEffectTest, TablesGiveNormalForAValueOutsideTheStates)
{
    UIStateButtonSpriteSwapEffect::Mapper sprites;
    sprites.normal = "n";
    sprites.highlight = "h";
    sprites.pressed = "p";
    sprites.disabled = "d";
    EXPECT_EQ(sprites.Get(STATE::NORMAL), "n");
    EXPECT_EQ(sprites.Get(STATE::HIGHLIGHT), "h");
    EXPECT_EQ(sprites.Get(STATE::PRESSED), "p");
    EXPECT_EQ(sprites.Get(STATE::DISABLE), "d");
    EXPECT_EQ(sprites.Get(kOutOfRange), "n");
    UIStateButtonGraphicAlphaEffect::Mapper alphas;
    alphas.normal = 0.5f;
    alphas.disabled = 0.1f;
    EXPECT_EQ(alphas.Get(kOutOfRange), 0.5f);
    UIStateButtonGraphicColorInvert::UIStateButtonInvertMapper invert;
    invert.highlight = true;
    EXPECT_FALSE(invert.Get(kOutOfRange));
    UIStateButtonTextColorEffect::Mapper colors;
    colors.normal = Hex("#102030");
    EXPECT_EQ(colors.Get(kOutOfRange), Hex("#102030"));
}

// What: the activation effect over its two targets.
// Actions: set each state on its button, then a value outside the states.
// End state: both targets active exactly where the table says, `normal` for the stray value.
TEST(StateButtonEffectTest, ActivationFollowsItsTable)
{
    StateButtonScene scene;
    UIStateButton* button = scene.Button("Activation");
    const struct {
        STATE state;
        bool active;
    } rows[] = {{STATE::HIGHLIGHT, true}, {STATE::NORMAL, false}, {STATE::PRESSED, true}, {STATE::DISABLE, false},
                {STATE::PRESSED, true}, {kOutOfRange, false}};
    for (const auto& row : rows) {
        button->SetState(row.state);
        EXPECT_EQ(scene.Object("Activation/Glow")->ActiveSelf(), row.active) << static_cast<int>(row.state);
        EXPECT_EQ(scene.Object("Activation/Frame")->ActiveSelf(), row.active) << static_cast<int>(row.state);
    }
}

// What: the effects that tween to the state's value: alpha, colour, portrait, image colour
// and text colour, each over its own time.
// Actions: per effect, set each state in turn on its button; look one frame in, then after
// the effect's time.
// End state: one frame in the value has left the old one without reaching the new; after the
// time it is the table's value.
TEST(StateButtonEffectTest, TweenedEffectsReachTheStatesValueOverTheirTime)
{
    struct Effect {
        const char* button;
        float seconds;
        std::function<Color(StateButtonScene&)> read;
        std::function<Color(STATE)> expected;
    };
    const auto alphaOf = [](const char* path) {
        return [path](StateButtonScene& s) { return Color{0, 0, 0, s.Get<Engine::Graphic>(path)->Alpha()}; };
    };
    const auto colorOf = [](const char* path) {
        return [path](StateButtonScene& s) { return s.Get<Engine::Graphic>(path)->GetColor(); };
    };
    const auto alphas = [](float normal, float highlight, float pressed, float disabled) {
        return [=](STATE state) {
            const float values[] = {normal, highlight, pressed, disabled};
            return Color{0, 0, 0, values[static_cast<int>(state)]};
        };
    };
    const auto buttonColors = [](STATE state) {
        const char* values[] = {"#3F4C60", "#F0C43C", "#B08A20", "#333333"};
        return Hex(values[static_cast<int>(state)]);
    };
    const Effect effects[] = {
        {"Alpha", 0.3f, alphaOf("Alpha/Fill"), alphas(0.2f, 1.0f, 0.6f, 0.0f)},
        {"Color", 0.3f, colorOf("Color"), buttonColors},
        {"Portrait", 0.2f, alphaOf("Portrait/Face"), alphas(0.5f, 1.0f, 1.0f, 0.25f)},
        {"ImageColor", 0.1f, colorOf("ImageColor"), buttonColors},
        {"TextColor", 0.2f, colorOf("TextColor/Caption"),
         [](STATE state) {
             const char* values[] = {"#C8C8C8", "#1A1A1A", "#FFFFFF", "#606060"};
             return Hex(values[static_cast<int>(state)]);
         }},
    };
    StateButtonScene scene;
    scene.Seconds(0.3f);
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.button);
        UIStateButton* button = scene.Button(effect.button);
        ASSERT_TRUE(Near(effect.read(scene), effect.expected(STATE::NORMAL))) << "the start-up state";
        STATE previous = STATE::NORMAL;
        for (STATE state : {STATE::HIGHLIGHT, STATE::PRESSED, STATE::DISABLE, STATE::NORMAL}) {
            SCOPED_TRACE(StateName(state));
            button->SetState(state);
            scene.Frames(1);
            const Color between = effect.read(scene);
            if (!Near(effect.expected(previous), effect.expected(state))) {
                EXPECT_FALSE(Near(between, effect.expected(previous)));
                EXPECT_FALSE(Near(between, effect.expected(state)));
            }
            scene.Seconds(effect.seconds);
            EXPECT_TRUE(Near(effect.read(scene), effect.expected(state)));
            previous = state;
        }
    }
    EXPECT_FLOAT_EQ(scene.Get<UIStateButtonImageColorEffect>("ImageColor")->tweenSpeed, 0.1f) << "its default time";
}

// What: the start of the two alpha effects: the alpha effect shows its first state at once,
// the portrait fades from the first change on.
// Actions: load the scene and run its first frame.
// End state: the fill is at the NORMAL alpha already; the face, authored opaque, is on its way.
TEST(StateButtonEffectTest, OnlyTheAlphaEffectShowsItsFirstStateAtOnce)
{
    StateButtonScene scene;
    EXPECT_FLOAT_EQ(scene.Get<Engine::Graphic>("Alpha/Fill")->Alpha(), 0.2f);
    const float face = scene.Get<Engine::Graphic>("Portrait/Face")->Alpha();
    EXPECT_GT(face, 0.5f);
    EXPECT_LE(face, 1.0f);
    EXPECT_TRUE(scene.Get<UIStateButtonGraphicAlphaEffect>("Alpha")->initialized);
}

// What: the colour inversion, marked for HIGHLIGHT and PRESSED, under the pointer.
// Actions: hover, press, release over the button, leave it.
// End state: the icon and background colours swap, swap back, swap again, swap back.
TEST(StateButtonEffectTest, InversionSwapsOnEachMarkedStateAndBackOnAnUnmarkedOne)
{
    StateButtonScene scene;
    auto* invert = scene.Get<UIStateButtonGraphicColorInvert>("Invert");
    const Color light = Hex("#FFFFFF");
    const Color dark = Hex("#202020");
    const struct {
        const char* what;
        std::function<void(StateButtonScene&)> act;
        bool swapped;
    } steps[] = {
        {"hover", [](StateButtonScene& s) { s.PointAt("Invert"); }, true},
        {"press", [](StateButtonScene& s) { s.Press(); }, false},
        {"release to HIGHLIGHT", [](StateButtonScene& s) { s.Release(); }, true},
        {"exit to NORMAL", [](StateButtonScene& s) { s.PointAway(); }, false},
    };
    for (const auto& step : steps) {
        step.act(scene);
        EXPECT_EQ(scene.Get<Engine::Graphic>("Invert/Icon")->GetColor(), step.swapped ? dark : light) << step.what;
        EXPECT_EQ(scene.Get<Engine::Graphic>("Invert/Back")->GetColor(), step.swapped ? light : dark) << step.what;
        EXPECT_EQ(invert->inverted, step.swapped) << step.what;
    }
}

// What: the sprite swap from the shared sprite set, a run-time overwrite and its revert.
// Actions: set each state; overwrite `normal` and show NORMAL; revert and show NORMAL again;
// revert an effect that was never created, then create it.
// End state: the set's sprites; the overwrite, then the set's again; the late effect takes the
// set once and listens once.
TEST(StateButtonEffectTest, SpriteSwapShowsItsSetAndRevertsAnOverwrite)
{
    StateButtonScene scene;
    UIStateButton* button = scene.Button("SpriteSwap");
    auto* swap = scene.Get<UIStateButtonSpriteSwapEffect>("SpriteSwap");
    const auto shown = [&] { return scene.Get<Engine::Image>("SpriteSwap")->SpriteName(); };
    EXPECT_EQ(shown(), "button_normal") << "the start-up state";
    const struct {
        STATE state;
        const char* sprite;
    } rows[] = {{STATE::HIGHLIGHT, "button_highlight"}, {STATE::PRESSED, "button_pressed"}, {STATE::DISABLE, "button_disabled"},
                {kOutOfRange, "button_normal"}};
    for (const auto& row : rows) {
        button->SetState(row.state);
        EXPECT_EQ(shown(), row.sprite);
    }
    swap->stateMap->normal = "button_locked";
    swap->stateMap->highlight = "button_locked";
    button->SetState(STATE::NORMAL);
    EXPECT_EQ(shown(), "button_locked");
    swap->RevertMapper();
    button->SetState(STATE::HIGHLIGHT);
    EXPECT_EQ(shown(), "button_highlight");
    EXPECT_EQ(swap->oldMapper->normal, "button_normal");

    Engine::GameObject* late = scene.scene->CreateGameObject("Late");
    late->SetActive(false);
    late->AddComponent<Engine::Image>();
    auto* lateButton = late->AddComponent<UIStateButton>();
    auto* lateSwap = late->AddComponent<UIStateButtonSpriteSwapEffect>();
    lateSwap->useConfig = true;
    lateSwap->config = scene.content.Named<UIStateButtonSpriteSwapEffectConfig>("UIStateButtonSpriteSwapEffectConfig_Menu");
    ASSERT_NE(lateSwap->config, nullptr);
    lateSwap->target.Set(late->GetComponent<Engine::Image>());
    lateSwap->RevertMapper();
    ASSERT_TRUE(lateSwap->stateMap.has_value()) << "the creation work ran";
    EXPECT_EQ(lateSwap->stateMap->pressed, "button_pressed");
    late->SetActive(true);
    EXPECT_EQ(lateButton->OnChangeState.Count(), 1u) << "created later, it does not listen twice";
    lateButton->SetState(STATE::PRESSED);
    EXPECT_EQ(late->GetComponent<Engine::Image>()->SpriteName(), "button_pressed");
}

// What: the button sounds.
// Actions: tap the sounding button enabled, then disabled; tap the one with empty paths.
// End state: roll-over at the enter and the click at the release; disabled, no roll-over and
// the disabled click twice; the empty paths play nothing.
TEST(StateButtonEffectTest, SoundsPlayOnPressDisabledPressAndEnter)
{
    StateButtonScene scene;
    scene.TakeSounds();
    scene.PointAt("Sound");
    EXPECT_EQ(scene.TakeSounds(), Lines{"event:/UI/Button_Rollover"});
    scene.Press();
    scene.Release();
    EXPECT_EQ(scene.TakeSounds(), Lines{"event:/UI/Button_Click"});
    scene.PointAway();
    scene.Button("Sound")->Disable();
    scene.Tap("Sound");
    EXPECT_EQ(scene.TakeSounds(), (Lines{"event:/UI/Button_Denied", "event:/UI/Button_Denied"}));
    scene.Button("Sound")->TriggerPress();
    EXPECT_EQ(scene.TakeSounds(), Lines{"event:/UI/Button_Click"}) << "switched off, it still plays";

    scene.PointAway();
    scene.Tap("Quiet");
    scene.Button("Quiet")->Disable();
    scene.Tap("Quiet");
    EXPECT_EQ(scene.TakeSounds(), Lines{});
}

// What: effects whose references name nothing, and effects with no state button.
// Actions: drive the broken button through every state with the pointer and by code, twice.
// End state: nothing is shown and nothing breaks; one warning per component.
TEST(StateButtonEffectTest, MissingReferencesMakeTheirPartANoOpWithOneWarningPerComponent)
{
    StateButtonScene scene;
    UIStateButton* button = scene.Button("Broken");
    for (int round = 0; round < 2; ++round) {
        scene.Tap("Broken");
        scene.PointAt("Orphan");
        scene.PointAway();
        for (STATE state : {STATE::HIGHLIGHT, STATE::PRESSED, STATE::DISABLE, STATE::NORMAL}) button->SetState(state);
    }
    scene.Seconds(0.2f);
    const auto warnings = [&](const char* who) {
        return scene.log.Count(Engine::LogType::Warning, {who, "Broken"});
    };
    EXPECT_EQ(warnings("UIStateButtonGameObjectActivationEffect"), 1);
    EXPECT_EQ(warnings("UIStateButtonGraphicAlphaEffect"), 1);
    EXPECT_EQ(warnings("UIStateButtonGraphicColorInvert"), 1);
    EXPECT_EQ(warnings("UIStateButtonTextColorEffect"), 1);
    EXPECT_EQ(warnings("UIStateButtonSpriteSwapEffect"), 1);
    EXPECT_EQ(scene.log.Count(Engine::LogType::Warning, {"UIStateButtonSound", "Orphan"}), 1);
    EXPECT_EQ(scene.log.Count(Engine::LogType::Warning, {"UIStateButtonGraphicColorEffect", "Orphan"}), 1);
    EXPECT_EQ(scene.log.Count(Engine::LogType::Error), 0);
}

// What: authored values of the wrong kind in a scene or in a sprite set.
// Actions: read button and effect fields with a wrong type or an unknown state; load a sprite
// set whose sprite is a number.
// End state: each is refused with an error naming the file and the field.
TEST(StateButtonEffectTest, WrongFieldsAreLoadErrorsNamingFileAndField)
{
    const struct {
        const char* what;
        std::function<void(const Engine::FieldReader&)> load;
        nlohmann::json fields;
        const char* field;
    } rows[] = {
        {"an unknown state", [](const Engine::FieldReader& f) { UIStateButton().LoadFields(f); }, {{"state", "GLOWING"}}, "state"},
        {"a latch that is no flag", [](const Engine::FieldReader& f) { UIStateButton().LoadFields(f); }, {{"forceHighlight", 1}}, "forceHighlight"},
        {"a time that is text", [](const Engine::FieldReader& f) { UIStateButtonGraphicColorEffect().LoadFields(f); },
         {{"tweenSpeed", "fast"}}, "tweenSpeed"},
        {"a table entry of the wrong kind", [](const Engine::FieldReader& f) { UIStateButtonGameObjectActivationEffect().LoadFields(f); },
         {{"stateMap", {{"highlight", "yes"}}}}, "highlight"},
        {"a table that is no table", [](const Engine::FieldReader& f) { UIStateButtonImageColorEffect().LoadFields(f); },
         {{"stateMap", 3}}, "stateMap"},
        {"a target list that is one path", [](const Engine::FieldReader& f) { UIStateButtonGraphicAlphaEffect().LoadFields(f); },
         {{"target", "UIRoot/Alpha/Fill"}}, "target"},
        {"a sound path that is a number", [](const Engine::FieldReader& f) { UIStateButtonSound().LoadFields(f); },
         {{"rollOver", 4}}, "rollOver"},
        {"a tab list that is one path", [](const Engine::FieldReader& f) { UITab().LoadFields(f); }, {{"tabs", "Forge"}}, "tabs"},
        {"a tab page that is no path", [](const Engine::FieldReader& f) { UITab().LoadFields(f); },
         {{"tabs", {{{"button", "UIRoot/TabForge"}, {"tab", 2}}}}}, "tabs"},
    };
    for (const auto& row : rows) {
        try {
            row.load(Engine::FieldReader(row.fields, "TestStateButtons/Broken"));
            ADD_FAILURE() << row.what << " is accepted";
        } catch (const Engine::ContentError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("TestStateButtons/Broken"), std::string::npos) << row.what << ": " << text;
            EXPECT_NE(text.find(row.field), std::string::npos) << row.what << ": " << text;
        }
    }

    DefinitionFolder folder;
    folder.Write("UIStateButtonSpriteSwapEffectConfig", "UIStateButtonSpriteSwapEffectConfig_Broken", R"("normal": 3)");
    folder.Write("UIFullButtonConfig", "UIFullButtonConfig_Broken", R"("halo": ["a"])");
    const auto& result = folder.Load();
    EXPECT_TRUE(AnyErrorNames(result, {"UIStateButtonSpriteSwapEffectConfig_Broken", "normal"}));
    EXPECT_TRUE(AnyErrorNames(result, {"UIFullButtonConfig_Broken", "halo"}));
}

} // namespace
} // namespace StateButtonTests
