// The floating text steps on the real timeline: the slots a show's setters fill, what a show
// does on a unit's panel and for how long, hides, the free-standing labels, and units without
// a panel.

#include "timelines/UnitStepsFixture.h"

#include "blackbox/StepCallback.h"
#include "entities/ColorConstant.h"
#include "entities/INodeLumivellable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeHUD.h"
#include "grid/DamageConstant.h"
#include "platform/scene/Transform.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDTextInfoAdd.h"
#include "timelines/StepHUDTextInfoRemove.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"

#include <gmock/gmock.h>

#include <functional>

namespace TimelineTests {
namespace {

using namespace Cindral::Dungeon::Timelines;
using Brasswick::Engine::Color;
using Cindral::Dungeon::Blackbox::Steps::StepCallback;
using Cindral::Dungeon::Entities::ColorConstant;
using Cindral::Dungeon::UI::HUDTextInfo;
using DAMAGE_TYPE = Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE;
using LINE = HUDTextInfo::LINE;

// The object of the label registered under the key, or null.
GameObject* Label(const void* key)
{
    const Cindral::Dungeon::UI::UIHud* hud = Cindral::Dungeon::UI::UIHudContainer::GetFromLibrary(key);
    return hud ? hud->GetGameObject() : nullptr;
}

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

void ExpectColor(const Color& actual, const Color& expected)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// What is tested: which slot each setter fills, and line 1's shared colour.
// Actions, one step per row: the calls of the row.
// Expected: the six texts and line 1's colour.
TEST(FloatingTextSlotsTest, SettersFillTheFirstFreeSlotAndDamageLinesShareLineOnesColour)
{
    struct Case {
        const char* what;
        std::function<void(StepHUDINodeTextInfoShow&)> calls;
        std::vector<std::string> lines;  // 1, 2, 3, physical, energy, health
        Color color1;
    };
    const auto damage = [](DAMAGE_TYPE type) {
        return [type](StepHUDINodeTextInfoShow& s) { s.SetLineDamage("7", type); };
    };
    std::vector<Case> cases = {
        {"SetLine1 then three SetLine", [](StepHUDINodeTextInfoShow& s) { s.SetLine1("a", kBlue).SetLine("b", kRed).SetLine("c", kRed).SetLine("d", kRed); },
         {"a", "b", "c", "", "", ""}, kBlue},
        {"physical damage then a red line", [](StepHUDINodeTextInfoShow& s) { s.SetLineDamage("3", DAMAGE_TYPE::HEALTH_PHYSICAL).SetLine("Crit", kRed); },
         {"", "Crit", "", "3", "", ""}, ColorConstant::armorPhysical},
        {"health", damage(DAMAGE_TYPE::HEALTH), {"", "", "", "", "", "7"}, ColorConstant::health},
        {"energy", damage(DAMAGE_TYPE::HEALTH_ENERGETIC), {"", "", "", "", "7", ""}, ColorConstant::armorEnergetic},
        {"the last damage call's colour wins", [](StepHUDINodeTextInfoShow& s) {
             s.SetLineDamage("1", DAMAGE_TYPE::HEALTH).SetLineDamage("2", DAMAGE_TYPE::HEALTH_ENERGETIC); },
         {"", "", "", "", "2", "1"}, ColorConstant::armorEnergetic},
        {"an empty SetLine1 leaves line 1 unused", [](StepHUDINodeTextInfoShow& s) { s.SetLine1("", kBlue).SetLine("b", kRed); },
         {"b", "", "", "", "", ""}, kRed},
        {"an empty damage text: no line, the colour still set", [](StepHUDINodeTextInfoShow& s) {
             s.SetLineDamage("", DAMAGE_TYPE::HEALTH).SetLine("b", kRed); },
         {"b", "", "", "", "", ""}, kRed},
    };
    for (DAMAGE_TYPE other : {DAMAGE_TYPE::PHYSICAL, DAMAGE_TYPE::ENERGETIC, DAMAGE_TYPE::RANDOM_ARMOR, DAMAGE_TYPE::ALL_ARMOR,
                              DAMAGE_TYPE::ALL, DAMAGE_TYPE::HEALTH_RANDOM, DAMAGE_TYPE::NONE}) {
        cases.push_back({"an armour or other type goes to line 1 in white", damage(other), {"7", "", "", "", "", ""}, kWhite});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepHUDINodeTextInfoShow step(nullptr, 2.5f);
        c.calls(step);
        EXPECT_EQ((std::vector<std::string>{step.GetLine1(), step.GetLine2(), step.GetLine3(), step.GetLinePhysical(),
                                            step.GetLineEnergetic(), step.GetLineHealth()}),
                  c.lines);
        ExpectColor(step.GetColor1(), c.color1);
    }
}

class FloatingTextStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        enemy = Spawn("Entities/StepTextInfoUnit", "Raider", {0, 0, 0});
        marker = Spawn("Entities/StepTextInfoMarker", "Beacon", {2, 0, 0});
        bare = Spawn("Entities/StepTextInfoNoPanel", "Warrior", {4, 0, 0});
        ASSERT_TRUE(enemy && marker && bare);
        ASSERT_NE(Panel(enemy), nullptr);
        ASSERT_NE(Panel(marker), nullptr);
        log->entries.clear();
    }
    static HUDTextInfo* Panel(GameObject* unit)
    {
        return unit ? unit->GetComponentInChildren<HUDTextInfo>(true) : nullptr;
    }
    // The unit's kind when it has one (the destroyable side of it), else its bare node.
    static Cindral::Dungeon::Entities::INode* INodeOf(GameObject* unit)
    {
        if (auto* kind = unit->GetComponent<Cindral::Dungeon::Entities::NodeControllable>()) return kind;
        return unit->GetComponent<Cindral::Dungeon::Entities::Node>();
    }
    static bool Shown(HUDTextInfo& panel, LINE line) { return panel.LineObject(line)->ActiveSelf(); }
    static float Scale(HUDTextInfo& panel, LINE line) { return panel.LineObject(line)->GetTransform().LocalScale().x; }
    std::shared_ptr<StepHUDINodeTextInfoShow> Show(GameObject* unit, float duration)
    {
        return std::make_shared<StepHUDINodeTextInfoShow>(INodeOf(unit), duration);
    }

    GameObject* enemy = nullptr;
    GameObject* marker = nullptr;
    GameObject* bare = nullptr;
};

// What is tested: a full show on an enemy's panel, and the lane it leaves.
// Actions: show all six lines (damage in health), the dead and friendly-fire marks, for 1.5 s,
// followed on the same sub-lane by a callback step; then an all-empty show.
// Expected: both steps done in the first frame; every line set with its colour (the damage
// line in line 1's colour), popped in to full size after 0.25 s, shrinking at 1.75 s and off at
// 2.0 s; both marks shown; the empty show shows nothing and hides both marks.
TEST_F(FloatingTextStepsTest, AShowSetsAndPopsEachUsedLineForItsDurationAndAppliesTheMarks)
{
    HUDTextInfo& panel = *Panel(enemy);
    auto show = Show(enemy, 1.5f);
    show->SetLineDamage("12", DAMAGE_TYPE::HEALTH).SetLine("Crit", kRed).SetLine3("Acid", kBlue);
    show->SetLine1("Hit", kWhite).SetDead(true).SetFriendlyFire(true);
    bool nextRan = false;
    auto next = std::make_shared<StepCallback>([&] { nextRan = true; });
    Append(show);
    Append(next);
    EXPECT_EQ(FramesUntilDone(*show), 1);
    EXPECT_TRUE(next->IsCompleted() && nextRan) << "the next step starts in the same frame";
    EXPECT_EQ(panel.Text(LINE::LINE_1), "Hit");
    EXPECT_EQ(panel.Text(LINE::LINE_HEALTH), "12");
    EXPECT_EQ(panel.Text(LINE::LINE_2), "Crit");
    EXPECT_EQ(panel.Text(LINE::LINE_3), "Acid");
    ExpectColor(panel.LineColor(LINE::LINE_HEALTH), kWhite);
    ExpectColor(panel.LineColor(LINE::LINE_2), kRed);
    ExpectColor(panel.LineColor(LINE::LINE_3), kBlue);
    EXPECT_TRUE(panel.DeadMark()->ActiveSelf());
    EXPECT_TRUE(panel.FriendlyFireMark()->ActiveSelf());
    for (LINE line : {LINE::LINE_PHYSICAL, LINE::LINE_ENERGY}) EXPECT_FALSE(Shown(panel, line));
    const std::vector<LINE> used{LINE::LINE_1, LINE::LINE_2, LINE::LINE_3, LINE::LINE_HEALTH};
    Tick();
    for (LINE line : used) {
        EXPECT_TRUE(Shown(panel, line));
        EXPECT_NEAR(Scale(panel, line), 1.0f, 1e-4f);
    }
    Tick(5);  // seven frames of 0.25 s from the show's own: 1.75 s
    for (LINE line : used) EXPECT_TRUE(Shown(panel, line)) << "still there at 1.75 s";
    Tick();
    for (LINE line : used) EXPECT_FALSE(Shown(panel, line)) << "off at 2 s";

    auto empty = Show(enemy, 1.5f);
    Append(empty);
    EXPECT_EQ(FramesUntilDone(*empty), 1);
    EXPECT_FALSE(panel.DeadMark()->ActiveSelf());
    EXPECT_FALSE(panel.FriendlyFireMark()->ActiveSelf());
    for (LINE line : used) EXPECT_FALSE(Shown(panel, line));
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: how long lines stay, and what a wait time does to the lane.
// Actions: show line 1 with -1; show line 2 for 1.5 s and show it again 1 s later; a show with
// a wait time of 1 s followed by a callback step.
// Expected: the -1 line stays on; the re-shown line stays 2 s from its second show; the lane
// waits behind the text for 1 s.
TEST_F(FloatingTextStepsTest, MinusOneKeepsALineASecondShowReplacesItsSequenceAndAWaitTimeHoldsTheLane)
{
    HUDTextInfo& panel = *Panel(enemy);
    auto kept = Show(enemy, -1.0f);
    kept->SetLine1("Aimed", kWhite);
    auto first = Show(enemy, 1.5f);
    first->SetLine2("Hold", kRed);
    Append(kept);
    Append(first);
    Tick(4);
    auto again = Show(enemy, 1.5f);
    again->SetLine2("Hold", kRed);
    Append(again);
    Tick(7);  // 2.75 s after the first show, 1.75 s after the second
    EXPECT_TRUE(Shown(panel, LINE::LINE_2)) << "the second show's sequence runs";
    Tick();
    EXPECT_FALSE(Shown(panel, LINE::LINE_2));
    Tick(20);
    EXPECT_TRUE(Shown(panel, LINE::LINE_1)) << "kept until a hide";

    auto held = Show(enemy, 0.7f);
    held->SetLine3("Wait", kWhite);
    held->SetWaitTime(1.0f);
    auto after = std::make_shared<StepCallback>([] {});
    Append(held);
    Append(after);
    EXPECT_EQ(FramesUntilDone(*after), 4);
}

// What is tested: where the texts show on an enemy and on a node that cannot be damaged.
// Actions: show on the enemy before and after it has been in the data-net's main range; show on
// the beacon after moving its pivot.
// Expected: the enemy's pivot at the origin, then at the base position; the beacon's untouched.
TEST_F(FloatingTextStepsTest, AnEnemysTextsMoveToTheBasePositionOnceItHasBeenInTheMainRange)
{
    HUDTextInfo& panel = *Panel(enemy);
    panel.Pivot()->GetTransform().SetLocalPosition({9, 9, 9});
    auto before = Show(enemy, 1.0f);
    before->SetLine1("?", kWhite);
    Append(before);
    Tick();
    EXPECT_EQ(panel.Pivot()->GetTransform().LocalPosition(), glm::vec3(0.0f));
    auto* lumivellable = dynamic_cast<Cindral::Dungeon::Entities::INodeLumivellable*>(INodeOf(enemy));
    ASSERT_NE(lumivellable, nullptr);
    lumivellable->SetHasBeenInMainLumivell(true);
    auto afterScan = std::make_shared<StepHUDINodeTextInfoShow>(INodeOf(enemy), 1.0f);
    afterScan->SetLine1("12", kWhite);
    Append(afterScan);
    Tick();
    EXPECT_EQ(panel.Pivot()->GetTransform().LocalPosition(), panel.basePivotPosition);

    HUDTextInfo& beacon = *Panel(marker);
    beacon.Pivot()->GetTransform().SetLocalPosition({1, 2, 3});
    auto onBeacon = Show(marker, 1.0f);
    onBeacon->SetLine1("Here", kWhite);
    Append(onBeacon);
    Tick();
    EXPECT_EQ(beacon.Pivot()->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(Shown(beacon, LINE::LINE_1));
}

// What is tested: hide and force hide.
// Actions: show line 1 with -1 and line 2 for 0.25 s with the dead mark; after line 2 is done,
// hide; show again and force hide while the lines pop in.
// Expected: the hide switches the finished line off, leaves the running one on but shrunk to
// 0, and hides the mark; the force hide switches every line and mark off at once and no
// sequence brings one back.
TEST_F(FloatingTextStepsTest, HideOffsFinishedLinesAndShrinksAllWhileForceHideOffsEverythingAtOnce)
{
    HUDTextInfo& panel = *Panel(enemy);
    auto show = Show(enemy, -1.0f);
    show->SetLine1("Aim", kWhite).SetDead(true);
    auto shortLine = Show(enemy, 0.25f);
    shortLine->SetLine2("Blip", kWhite).SetDead(true);
    Append(show);
    Append(shortLine);
    Tick(2);
    auto hide = std::make_shared<StepHUDINodeTextInfoHide>(INodeOf(enemy));
    Append(hide);
    EXPECT_EQ(FramesUntilDone(*hide), 1);
    EXPECT_FALSE(Shown(panel, LINE::LINE_2));
    EXPECT_FALSE(panel.DeadMark()->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(panel, LINE::LINE_1), 0.0f);

    auto again = Show(enemy, 1.0f);
    again->SetLine1("Aim", kWhite).SetLine("More", kWhite).SetFriendlyFire(true);
    Append(again);
    Tick();
    auto force = std::make_shared<StepHUDINodeTextInfoForceHide>(INodeOf(enemy));
    Append(force);
    Tick();
    for (int line = 0; line < HUDTextInfo::LINE_COUNT; ++line) EXPECT_FALSE(Shown(panel, static_cast<LINE>(line)));
    EXPECT_FALSE(panel.FriendlyFireMark()->ActiveSelf());
    const float scale = Scale(panel, LINE::LINE_1);
    Tick(8);
    EXPECT_FALSE(Shown(panel, LINE::LINE_1));
    EXPECT_FLOAT_EQ(Scale(panel, LINE::LINE_1), scale) << "its sequence was killed";
}

// What is tested: units whose world HUD has no panel, and units with no world HUD at all.
// Actions: a show and a hide on a warrior whose HUD has no panel, a force hide on it too; a
// show, a hide and a force hide on a warrior with no world HUD; a show on a unit with its panel.
// Expected: one error per show or hide naming the unit, and those steps done on their second
// frame, whether the HUD lacks the panel or the unit lacks the HUD; the force hides do nothing
// and are done at once; the unit with its panel shows the line; no crash.
TEST_F(FloatingTextStepsTest, AUnitWithoutAPanelIsAnErrorNamingItAndTheStepCompletesNextFrame)
{
    auto show = Show(bare, 1.0f);
    show->SetLine1("Lost", kWhite);
    Append(show);
    EXPECT_EQ(FramesUntilDone(*show), 2);
    auto hide = std::make_shared<StepHUDINodeTextInfoHide>(INodeOf(bare));
    Append(hide);
    EXPECT_EQ(FramesUntilDone(*hide), 2);
    EXPECT_EQ(log->Count(LogType::Error, {"Warrior", "floating text panel"}), 2);
    auto force = std::make_shared<StepHUDINodeTextInfoForceHide>(INodeOf(bare));
    Append(force);
    EXPECT_EQ(FramesUntilDone(*force), 1);
    EXPECT_EQ(log->Count(LogType::Error), 2);

    GameObject* plain = Spawn("Entities/StepTextInfoNoHud", "Plain", {6, 0, 0});
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->GetComponentInChildren<Cindral::Dungeon::Entities::NodeHUD>(true), nullptr);
    auto unshown = Show(plain, 2.0f);
    unshown->SetLine1("Not enough cognition", kWhite);
    Append(unshown);
    EXPECT_EQ(FramesUntilDone(*unshown), 2);
    EXPECT_EQ(unshown->GetHud(), nullptr);
    auto unhidden = std::make_shared<StepHUDINodeTextInfoHide>(INodeOf(plain));
    Append(unhidden);
    EXPECT_EQ(FramesUntilDone(*unhidden), 2);
    EXPECT_EQ(log->Count(LogType::Error, {"Plain", "floating text panel"}), 2);
    auto unforced = std::make_shared<StepHUDINodeTextInfoForceHide>(INodeOf(plain));
    Append(unforced);
    EXPECT_EQ(FramesUntilDone(*unforced), 1);
    EXPECT_EQ(log->Count(LogType::Error), 4);

    // A unit with its panel shows the text.
    auto shown = Show(enemy, 2.0f);
    shown->SetLine1("Not enough cognition", kWhite);
    Append(shown);
    EXPECT_EQ(FramesUntilDone(*shown), 1);
    EXPECT_EQ(shown->GetHud(), Panel(enemy));
    EXPECT_TRUE(Shown(*Panel(enemy), LINE::LINE_1));
}

// What is tested: free-standing labels by key.
// Actions: add a label in white, one in blue, one from a template without a panel, re-add
// under a used key; remove by key, by an unknown key and by null; add without a template.
// Expected: each label made under the container, hidden then showing line 1 and 2 in its
// colour with no end; the panel-less one only made; a re-added key destroys the earlier label;
// remove destroys the label of its key only; nothing else happens; no template is a warning.
TEST_F(FloatingTextStepsTest, LabelsAreAddedUnderTheirKeyShowTheirTwoLinesAndAreRemovedByKey)
{
    auto* container = scene->CreateGameObject("HudBattle")->AddComponent<Cindral::Dungeon::UI::UIHudContainer>();
    int white = 0, blue = 0, plain = 0;
    auto add = std::make_shared<StepHUDTextInfoAdd>("HUD/TextInfo", container, glm::vec3(1, 0, 1), nullptr, &white,
                                                    "Objective", "Reach the gate");
    auto addBlue = std::make_shared<StepHUDTextInfoAdd>("HUD/TextInfo", container, glm::vec3(3, 0, 1), nullptr, &blue,
                                                        "Reward", "");
    EXPECT_EQ(&addBlue->SetColor(kBlue), addBlue.get());
    auto addPlain = std::make_shared<StepHUDTextInfoAdd>("VFX/MuzzleFlash", container, glm::vec3(0), nullptr, &plain, "x", "y");
    Append(add);
    Append(addBlue);
    Append(addPlain);
    Tick();
    GameObject* label = Label(&white);
    GameObject* blueLabel = Label(&blue);
    ASSERT_TRUE(label && blueLabel && Label(&plain));
    EXPECT_EQ(label->Parent(), container->GetGameObject());
    auto* panel = label->GetComponent<HUDTextInfo>();
    EXPECT_EQ(panel->Text(LINE::LINE_1), "Objective");
    EXPECT_EQ(panel->Text(LINE::LINE_2), "Reach the gate");
    ExpectColor(panel->LineColor(LINE::LINE_2), kWhite);
    auto* bluePanel = blueLabel->GetComponent<HUDTextInfo>();
    ExpectColor(bluePanel->LineColor(LINE::LINE_1), kBlue);
    EXPECT_FALSE(bluePanel->LineObject(LINE::LINE_2)->ActiveSelf()) << "an empty line stays unused";
    Tick(40);
    EXPECT_TRUE(panel->LineObject(LINE::LINE_1)->ActiveSelf());
    EXPECT_TRUE(panel->LineObject(LINE::LINE_2)->ActiveSelf());

    const Brasswick::Engine::ObjectRef<GameObject> earlier(label);
    auto readd = std::make_shared<StepHUDTextInfoAdd>("HUD/TextInfo", container, glm::vec3(1, 0, 1), nullptr, &white, "New", "");
    Append(readd);
    Tick();
    ASSERT_NE(Label(&white), nullptr);
    EXPECT_FALSE(earlier) << "the label a re-added key held is destroyed";
    const Brasswick::Engine::ObjectRef<GameObject> replacing(Label(&white));
    int unknown = 0;
    Append(std::make_shared<StepHUDTextInfoRemove>(container, &white));
    Append(std::make_shared<StepHUDTextInfoRemove>(container, &unknown));
    Append(std::make_shared<StepHUDTextInfoRemove>(container, nullptr));
    Tick(2);
    EXPECT_FALSE(replacing);
    EXPECT_NE(Label(&blue), nullptr);
    EXPECT_EQ(log->Count(LogType::Error), 0);

    EXPECT_EQ(container->Add("", glm::vec3(0), nullptr, &unknown), nullptr);
    EXPECT_EQ(Label(&unknown), nullptr);
    EXPECT_EQ(log->Count(LogType::Warning, {"HudBattle", "template"}), 1);
}

} // namespace
} // namespace TimelineTests
