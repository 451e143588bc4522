#include "ui/ControllerHelperFixture.h"

#include <gmock/gmock.h>

namespace Cindral::Dungeon::UI {
namespace {

using ::testing::Optional;
using Testing::ControllerHelperTest;

constexpr std::optional<std::string> kHidden = std::nullopt;

// What is tested: how one action is drawn into a line, in both skins.
// Actions: per row, force the gamepad model and set slot 3 to the row's text and glyph.
// Expected end state: both skins' third lines show the row's text, or are hidden.
TEST_F(ControllerHelperTest, ALineShowsTheGlyphASpaceAndTheTextWithItsParametersFilled)
{
    auto* legend = MakeLegend();
    ASSERT_NE(legend, nullptr);
    ASSERT_NE(legend->skin2(), nullptr);
    legend->Setup();
    const struct {
        const char* name;
        std::optional<Pad> pad;
        const char* text;
        Glyph glyph;
        std::optional<std::string> shown;
    } rows[] = {
        {"glyph and text", Pad::XBOX, "Validate", Glyph::G_ACTION_BOTTOM_ROW_1, R"(<sprite name="XBOX_A"> Validate)"},
        {"no model: no glyph, no space", std::nullopt, "Validate", Glyph::G_SUBMIT, "Validate"},
        {"no glyph asked", Pad::XBOX, "Validate", Glyph::NONE, "Validate"},
        {"empty text hides even with a glyph", Pad::XBOX, "", Glyph::G_ACTION_BOTTOM_ROW_1, kHidden},
        {"a parameter in the text", Pad::PS4, "Confirm with {[G_SUBMIT]}", Glyph::NONE,
         R"(Confirm with <sprite name="PS4_O">)"},
        {"an unknown parameter stays as given", Pad::XBOX, "Hold {[G_NOT_A_GLYPH]}", Glyph::NONE,
         "Hold {[G_NOT_A_GLYPH]}"},
        {"format braces are not formatted", std::nullopt, "Wave {0} of {1}", Glyph::NONE, "Wave {0} of {1}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ControllerManager::SetGamepadTypeOverride(row.pad);
        legend->SetAction3(row.text, row.glyph);
        EXPECT_EQ(Shown(Line(legend->skin1(), 3)), row.shown);
        EXPECT_EQ(Shown(Line(*legend->skin2(), 3)), row.shown);
        EXPECT_EQ(legend->GetAction(3).text, row.text);
        EXPECT_EQ(legend->GetAction(3).actionId, ControllerHelper::ACTION_ID::ACTION_3);
    }
}

// What is tested: tags are filled afresh at every render; the title is set, hidden, and left
// alone by device changes.
// Actions: under an Xbox pad set a slot with a tag and a title; switch the model to PS4 and
// raise a device change; then empty the title.
// Expected end state: the line follows the model while the stored text keeps its tag; the
// title shows in both skins, is not redrawn, and is hidden by an empty text.
TEST_F(ControllerHelperTest, DeviceChangesRedrawStoredActionsButNotTheTitle)
{
    auto* legend = MakeLegend();
    ASSERT_TRUE(legend && legend->skin2());
    legend->Setup();
    ControllerManager::SetGamepadTypeOverride(Pad::XBOX);
    legend->SetAction1("Move {[G_LEFT_STICK]}", Glyph::NONE).SetTitle("Orders");
    EXPECT_THAT(Shown(Line(legend->skin1(), 1)), Optional(std::string(R"(Move <sprite name="XBOX_LEFT_STICK">)")));
    EXPECT_THAT(Shown(legend->skin1().txtTitle.Get()), Optional(std::string("Orders")));
    EXPECT_THAT(Shown(legend->skin2()->txtTitle.Get()), Optional(std::string("Orders")));

    legend->skin1().txtTitle->SetText("scribbled");
    ControllerManager::SetGamepadTypeOverride(Pad::PS4);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    EXPECT_THAT(Shown(Line(legend->skin1(), 1)), Optional(std::string(R"(Move <sprite name="PS4_LEFT_STICK">)")));
    EXPECT_THAT(Shown(Line(*legend->skin2(), 1)), Optional(std::string(R"(Move <sprite name="PS4_LEFT_STICK">)")));
    EXPECT_EQ(legend->GetAction(1).text, "Move {[G_LEFT_STICK]}");
    EXPECT_EQ(legend->skin1().txtTitle->Text(), "scribbled") << "the title is not redrawn";

    legend->SetTitle("");
    EXPECT_EQ(Shown(legend->skin1().txtTitle.Get()), kHidden);
    EXPECT_EQ(Shown(legend->skin2()->txtTitle.Get()), kHidden);
}

TEST_F(ControllerHelperTest, SetSkinShowsOneContainerAndASecondSkinMayBeMissing)
{
    auto* two = MakeLegend();
    auto* one = MakeLegend("UI/ControllerHelperMenuOnly");
    ASSERT_TRUE(two && one && two->skin2());
    EXPECT_EQ(one->skin2(), nullptr);
    auto shown = [](ControllerHelperSkin* skin) { return skin && skin->container && skin->container->ActiveSelf(); };

    two->SetSkin(SKIN::SKIN_2);
    EXPECT_FALSE(shown(&two->skin1()));
    EXPECT_TRUE(shown(two->skin2()));
    two->SetSkin(static_cast<SKIN>(5));
    EXPECT_TRUE(shown(two->skin2())) << "any other value changes nothing";
    two->SetSkin(SKIN::SKIN_1);
    EXPECT_TRUE(shown(&two->skin1()));
    EXPECT_FALSE(shown(two->skin2()));

    one->SetSkin(SKIN::SKIN_2);
    EXPECT_FALSE(shown(&one->skin1())) << "nothing is shown";
    one->SetSkin(SKIN::SKIN_1);
    EXPECT_TRUE(shown(&one->skin1()));
    EXPECT_EQ(Warnings(), 0) << "a legend with one skin is complete";
}

// What is tested: set-up hides every line and joins the device change once per skin.
// Actions: fill slots, set each legend up three times, then destroy both.
// Expected end state: lines hidden, the object's own visibility untouched, one handler per
// skin, and none once they are gone.
TEST_F(ControllerHelperTest, SetupHidesTheLinesAndSubscribesEachSkinOnce)
{
    auto* two = MakeLegend();
    auto* one = MakeLegend("UI/ControllerHelperMenuOnly");
    ASSERT_TRUE(two && one);
    two->SetAction2("Attack", Glyph::G_ACTION_TOP_ROW_1).SetTitle("Battle");
    two->GetGameObject()->SetActive(false);
    const std::size_t before = ControllerManager::ControllerTypeChangeHandlerCount();
    for (int round = 0; round < 3; ++round) {
        two->Setup();
        one->Setup();
    }
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before + 3);
    EXPECT_FALSE(two->GetGameObject()->ActiveSelf()) << "set-up does not show the legend";
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(Shown(Line(two->skin1(), slot)), kHidden) << slot;
    EXPECT_EQ(Shown(two->skin2()->txtTitle.Get()), kHidden);
    EXPECT_EQ(two->GetAction(2).text, "Attack") << "the stored actions stay";

    Brasswick::Engine::GameObject::DestroyImmediate(two->GetGameObject());
    Brasswick::Engine::GameObject::DestroyImmediate(one->GetGameObject());
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before);
    ControllerManager::SetControllerType(Type::GAMEPAD);
}

// What is tested: closing keeps the stored actions, which a device change draws again even
// while the legend is closed; clearing empties every slot.
// Actions: fill slots 1, 2 and 5; close; raise a device change; open; clear; raise another.
// Expected end state: see each step.
TEST_F(ControllerHelperTest, CloseKeepsTheActionsThatADeviceChangeRedrawsAndClearEmptiesThem)
{
    auto* legend = MakeLegend();
    ASSERT_TRUE(legend && legend->skin2());
    legend->Setup();
    legend->Open();
    legend->SetAction1("Select", Glyph::G_SUBMIT).SetAction2("Back", Glyph::G_CANCEL).SetAction5("Zoom", Glyph::NONE);

    legend->Close();
    EXPECT_FALSE(legend->GetGameObject()->ActiveSelf());
    for (int slot : {1, 2, 5}) EXPECT_EQ(Shown(Line(legend->skin1(), slot)), kHidden) << slot;
    legend->Open();
    EXPECT_TRUE(legend->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(Line(legend->skin1(), 5)), kHidden) << "opening draws nothing";
    EXPECT_EQ(legend->GetAction(5).text, "Zoom");

    legend->Close();
    ControllerManager::SetControllerType(Type::GAMEPAD);
    ControllerManager::SetControllerType(Type::MOUSE);
    for (auto* skin : {&legend->skin1(), legend->skin2()}) {
        EXPECT_TRUE(Shown(Line(*skin, 1)).has_value());
        EXPECT_THAT(Shown(Line(*skin, 5)), Optional(std::string("Zoom")));
        EXPECT_EQ(Shown(Line(*skin, 3)), kHidden) << "an empty slot stays hidden";
    }
    EXPECT_EQ(Shown(legend->skin1().txtTitle.Get()), kHidden);

    legend->ClearHelper();
    ControllerManager::SetControllerType(Type::GAMEPAD);
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(Shown(Line(legend->skin1(), slot)), kHidden) << slot;
        EXPECT_EQ(Shown(Line(*legend->skin2(), slot)), kHidden) << slot;
        EXPECT_EQ(legend->GetAction(slot).globalAction, Glyph::NONE);
    }
}

TEST_F(ControllerHelperTest, GetActionReadsTheSecondSkinAndWarnsOnceOutsideOneToEight)
{
    auto* legend = MakeLegend();
    auto* one = MakeLegend("UI/ControllerHelperMenuOnly");
    ASSERT_TRUE(legend && one);
    const ControllerHelper::Action menu(ControllerHelper::ACTION_ID::ACTION_4, "Menu only", Glyph::G_HOME);
    legend->skin1().SetAction(4, menu);
    one->skin1().SetAction(4, menu);
    legend->skin2()->SetAction(4, {ControllerHelper::ACTION_ID::ACTION_4, "Field", Glyph::G_DPAD});
    EXPECT_EQ(legend->GetAction(4).text, "Field");
    EXPECT_EQ(legend->GetAction(4).globalAction, Glyph::G_DPAD);
    EXPECT_EQ(one->GetAction(4).text, "Menu only");

    for (int slot : {0, 9, -3}) {
        const ControllerHelper::Action outside = legend->GetAction(slot);
        EXPECT_TRUE(outside.text.empty()) << slot;
        EXPECT_EQ(outside.globalAction, Glyph::NONE) << slot;
    }
    EXPECT_EQ(Warnings({"slot"}), 1);
}

} // namespace
} // namespace Cindral::Dungeon::UI

namespace Cindral::Dungeon::UI {
namespace {

// What is tested: a legend whose content leaves out its title and its eighth line.
// Actions: instantiate it; set the title and every slot; read slot 8.
// Expected end state: one warning naming both parts; slots 1 to 7 drawn, slot 8 not stored.
TEST_F(ControllerHelperTest, MissingPartsAreNoOpsWithOneWarningAndWrongPathsFailTheLoad)
{
    auto* legend = MakeLegend("UI/TestControllerHelperPartial");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(Warnings({"TestControllerHelperPartial", "txtTitle", "txtAction8"}), 1);
    legend->Setup();
    legend->SetTitle("Orders");
    for (int slot = 1; slot <= 8; ++slot) {
        legend->skin1().SetAction(slot, {static_cast<ControllerHelper::ACTION_ID>(slot - 1), "Line", Glyph::NONE});
    }
    EXPECT_THAT(Shown(Line(legend->skin1(), 7)), ::testing::Optional(std::string("Line")));
    EXPECT_TRUE(legend->GetAction(8).text.empty());
    EXPECT_EQ(Warnings(), 1);

    std::string error;
    EXPECT_EQ(app.Scenes().Instantiate("UI/TestControllerHelperWrongPath", nullptr, &error), nullptr);
    EXPECT_THAT(error, ::testing::AllOf(::testing::HasSubstr("TestControllerHelperWrongPath"),
                                        ::testing::HasSubstr("txtAction6"), ::testing::HasSubstr("Menu/Action9")));
}

} // namespace
} // namespace Cindral::Dungeon::UI
