// The floating text panel on the shipped templates: how long a line stays for each duration,
// a second show, hides while a line runs, the first text's hide, panels without some parts,
// and lines running side by side.

#include "ui/hud/UnitHudFixture.h"

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDTextInfo.h"

#include <functional>
#include <string>

namespace UnitHudTests {
namespace {

using Cindral::Dungeon::UI::HUDTextInfo;
using LINE = HUDTextInfo::LINE;

const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kBlue{0, 0, 1, 1};

class TextInfoTest : public UnitHudFixture {
protected:
    HUDTextInfo* Panel(const std::string& path = "HUD/TextInfo")
    {
        GameObject* object = Make(path);
        HUDTextInfo* panel = object ? object->GetComponent<HUDTextInfo>() : nullptr;
        EXPECT_NE(panel, nullptr) << path;
        if (panel) panel->Initialize();
        return panel;
    }
    static bool Shown(const HUDTextInfo& panel, LINE line) { return panel.LineObject(line)->ActiveSelf(); }
    static float Scale(const HUDTextInfo& panel, LINE line) { return panel.LineObject(line)->GetTransform().LocalScale().x; }
};

// What is tested: a line's life for each kind of duration.
// Actions, one fresh panel per row: write line 1 and show it with the row's duration; look one
// frame before and after the end of the pop and the end of the row's time.
// Expected: full size after the pop; a timed line still up just before 0.25 + d + 0.25 s and
// hidden at scale 0 just after, finished from then on; a kept line (-1, or anything below)
// stays, finished once the pop is over, until ForceHide takes it away.
TEST_F(TextInfoTest, EachDurationPopsHoldsAndShrinksTheLineOnItsOwnClock)
{
    struct Case {
        float duration;
        float hiddenAt;  // 0: never by itself
    };
    for (const Case& c : {Case{0.0f, 0.5f}, Case{1.5f, 2.0f}, Case{-1.0f, 0.0f}, Case{-3.0f, 0.0f}}) {
        SCOPED_TRACE(c.duration);
        HUDTextInfo* panel = Panel();
        ASSERT_NE(panel, nullptr);
        panel->SetLine1("Hit", kRed);
        panel->ShowLine1(c.duration);
        EXPECT_TRUE(Shown(*panel, LINE::LINE_1));
        EXPECT_FLOAT_EQ(Scale(*panel, LINE::LINE_1), 0.0f);
        EXPECT_FALSE(panel->UpdateLine1());
        Seconds(HUDTextInfo::POP_SECONDS + FRAME);
        if (c.duration != 0.0f) {
            EXPECT_NEAR(Scale(*panel, LINE::LINE_1), 1.0f, 1e-4f) << "popped in";
        } else {
            EXPECT_LT(Scale(*panel, LINE::LINE_1), 1.0f) << "shrinking straight after the pop";
        }
        EXPECT_EQ(panel->UpdateLine1(), c.hiddenAt == 0.0f) << "a kept line is finished after its pop";
        if (c.hiddenAt > 0.0f) {
            Seconds(c.hiddenAt - HUDTextInfo::POP_SECONDS - 3 * FRAME);
            EXPECT_TRUE(Shown(*panel, LINE::LINE_1)) << "one frame before its end";
            EXPECT_FALSE(panel->UpdateLine1());
            Seconds(2 * FRAME);
            EXPECT_FALSE(Shown(*panel, LINE::LINE_1)) << "one frame after its end";
            EXPECT_FLOAT_EQ(Scale(*panel, LINE::LINE_1), 0.0f);
            EXPECT_TRUE(panel->UpdateLine1());
        } else {
            Seconds(5.0f);
            EXPECT_TRUE(Shown(*panel, LINE::LINE_1));
            EXPECT_NEAR(Scale(*panel, LINE::LINE_1), 1.0f, 1e-4f);
            panel->ForceHide();
            EXPECT_FALSE(Shown(*panel, LINE::LINE_1));
            EXPECT_FLOAT_EQ(Scale(*panel, LINE::LINE_1), 0.0f);
        }
        EXPECT_EQ(panel->Text(LINE::LINE_1), "Hit");
        Engine::GameObject::Destroy(panel->GetGameObject());
        Tick();
    }
    EXPECT_EQ(log->Count(LogType::Warning) + log->Count(LogType::Error), 0);
}

// What is tested: showing a line again while it runs, timed and kept.
// Actions: show line 2 "One" for 1.5 s and, 0.6 s later, write "Two" in blue and show it for
// 1.5 s again; likewise line 3 kept (-1) and shown again.
// Expected: each second show starts from scale 0 with the new text and colour; the timed line
// ends 2 s after its second show, not its first.
TEST_F(TextInfoTest, AShowAgainRestartsThePopFromNothingWithTheNewText)
{
    HUDTextInfo* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->SetLine2("One", kRed);
    panel->ShowLine2(1.5f);
    panel->SetLine3("Kept", kRed);
    panel->ShowLine3(-1.0f);
    Seconds(0.6f);
    panel->SetLine2("Two", kBlue);
    panel->ShowLine2(1.5f);
    panel->SetLine3("Again", kBlue);
    panel->ShowLine3(-1.0f);
    for (LINE line : {LINE::LINE_2, LINE::LINE_3}) {
        EXPECT_TRUE(Shown(*panel, line));
        EXPECT_FLOAT_EQ(Scale(*panel, line), 0.0f);
        EXPECT_FLOAT_EQ(panel->LineColor(line).b, 1.0f);
        EXPECT_FLOAT_EQ(panel->LineColor(line).r, 0.0f);
    }
    EXPECT_EQ(panel->Text(LINE::LINE_2), "Two");
    EXPECT_EQ(panel->Text(LINE::LINE_3), "Again");
    Seconds(2.0f - 2 * FRAME);
    EXPECT_TRUE(Shown(*panel, LINE::LINE_2)) << "1.4 s after the first show's end";
    Seconds(3 * FRAME);
    EXPECT_FALSE(Shown(*panel, LINE::LINE_2));
    EXPECT_TRUE(Shown(*panel, LINE::LINE_3));
}

// What is tested: Hide while lines run, the first text's hide, and lines side by side.
// Actions: show line 1 for 0 s and the health line for 1.5 s; hide the panel while the health
// line holds; then on a fresh panel switch a line and the death mark on by hand and write a
// first text, then a second.
// Expected: line 1 ends at 0.5 s on its own while the health line runs; Hide leaves the
// holding line active at scale 0, and its own sequence still hides it at 2 s. The first text
// hides every line and mark; the second hides nothing.
TEST_F(TextInfoTest, HideLeavesRunningLinesToTheirSequenceAndOnlyTheFirstTextHidesAll)
{
    HUDTextInfo* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->SetLine1("Miss", kRed);
    panel->ShowLine1(0.0f);
    panel->SetLineHealth("-4", kRed);
    panel->ShowLineDamageHealth(1.5f);
    Seconds(0.5f + FRAME);
    EXPECT_FALSE(Shown(*panel, LINE::LINE_1));
    EXPECT_TRUE(panel->UpdateLine1());
    EXPECT_TRUE(Shown(*panel, LINE::LINE_HEALTH));
    EXPECT_FALSE(panel->UpdateLineDamageHealth());
    panel->SetDead(true);
    panel->Hide();
    EXPECT_TRUE(Shown(*panel, LINE::LINE_HEALTH)) << "its sequence still runs";
    EXPECT_FLOAT_EQ(Scale(*panel, LINE::LINE_HEALTH), 0.0f);
    EXPECT_FALSE(panel->DeadMark()->ActiveSelf());
    Seconds(2.0f - 0.5f - 3 * FRAME);
    EXPECT_TRUE(Shown(*panel, LINE::LINE_HEALTH));
    EXPECT_FLOAT_EQ(Scale(*panel, LINE::LINE_HEALTH), 0.0f) << "no pop back while it holds";
    Seconds(3 * FRAME);
    EXPECT_FALSE(Shown(*panel, LINE::LINE_HEALTH));

    HUDTextInfo* fresh = Panel();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isInit);
    fresh->LineObject(LINE::LINE_ENERGY)->SetActive(true);
    fresh->DeadMark()->SetActive(true);
    fresh->SetLinePhysical("-2", kBlue);
    EXPECT_TRUE(fresh->isInit);
    EXPECT_FALSE(Shown(*fresh, LINE::LINE_ENERGY));
    EXPECT_FALSE(fresh->DeadMark()->ActiveSelf());
    fresh->LineObject(LINE::LINE_ENERGY)->SetActive(true);
    fresh->SetLineEnergy("-1", kBlue);
    EXPECT_TRUE(Shown(*fresh, LINE::LINE_ENERGY)) << "only the first text hides the panel";
}

// What is tested: the marks, the pivot and a template without some parts.
// Actions: on the standard panel set both marks and the base position on and off; make a
// panel whose template has no marks and no line 3 background, and drive it.
// Expected: the marks follow their flags and the pivot sits at its template position or the
// origin; the partial panel warns once, naming the missing field and not the optional marks,
// and its marks and line 3 do nothing.
TEST_F(TextInfoTest, MarksAndPivotFollowTheirFlagsAndMissingPartsAreSkipped)
{
    HUDTextInfo* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const glm::vec3 base = panel->basePivotPosition;
    EXPECT_GT(base.y, 0.0f) << "the template's pivot rests above the panel's origin";
    for (bool value : {true, false, true}) {
        panel->SetDead(value);
        panel->SetFriendlyFire(!value);
        EXPECT_EQ(panel->DeadMark()->ActiveSelf(), value);
        EXPECT_EQ(panel->FriendlyFireMark()->ActiveSelf(), !value);
        panel->SetBasePosition(value);
        EXPECT_EQ(panel->Pivot()->GetTransform().LocalPosition(), value ? base : glm::vec3(0.0f));
        // The interface's layout puts a pivot back where it is anchored: it stays there.
        panel->Pivot()->GetComponent<Engine::RectTransform>()->Sync();
        EXPECT_EQ(panel->Pivot()->GetTransform().LocalPosition(), value ? base : glm::vec3(0.0f)) << "after a layout";
    }
    panel->ForceHide();
    EXPECT_FALSE(panel->DeadMark()->ActiveSelf());
    EXPECT_FALSE(panel->FriendlyFireMark()->ActiveSelf());
    EXPECT_EQ(log->Count(LogType::Warning), 0);

    HUDTextInfo* partial = Panel("Tests/UnitHud/TextInfoWithoutMarks");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(log->Count(LogType::Warning, {"HUDTextInfo", "bgLine3"}), 1);
    EXPECT_EQ(log->Count(LogType::Warning, {"containerDeath"}), 0);
    partial->SetDead(true);
    partial->SetFriendlyFire(true);
    partial->SetLine3("Nowhere", kRed);
    partial->ShowLine3(1.0f);
    partial->SetLine1("Here", kRed);
    partial->ShowLine1(1.0f);
    EXPECT_EQ(partial->DeadMark(), nullptr);
    EXPECT_EQ(partial->LineObject(LINE::LINE_3), nullptr);
    EXPECT_TRUE(partial->UpdateLine3());
    EXPECT_TRUE(Shown(*partial, LINE::LINE_1));
    Seconds(2.0f);
    partial->ForceHide();
    EXPECT_EQ(log->Count(LogType::Warning), 1);
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: a panel destroyed while its lines run.
// Actions: show two timed lines and a kept one, destroy the panel, play on past their ends.
// Expected: nothing runs on the dead panel (no error, no fault under the sanitizers).
TEST_F(TextInfoTest, APanelDestroyedWhileItsLinesRunLeavesNothingBehind)
{
    HUDTextInfo* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->SetLine1("a", kRed);
    panel->ShowLine1(0.5f);
    panel->SetLineEnergy("b", kRed);
    panel->ShowLineDamageEnergy(-1.0f);
    Tick(3);
    Engine::GameObject::Destroy(panel->GetGameObject());
    Seconds(2.0f);
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: a line's background fits its text on every shipped panel template.
// Actions, per template: write a short text on line 1, then a long one, then the short one again.
// Expected: the short text keeps the template's width; the long one widens the background so
// the whole text lies inside it; the short one brings it back to the template's width.
TEST_F(TextInfoTest, ALineBackgroundGrowsToHoldALongTextAndKeepsItsTemplateWidthOtherwise)
{
    for (const char* path : {"HUD/TextInfo", "HUD/TextInfoConsole", "HUD/ElementTextInfo", "HUD/ElementTextInfoConsole"}) {
        SCOPED_TRACE(path);
        HUDTextInfo* panel = Panel(path);
        ASSERT_NE(panel, nullptr);
        const auto* background = panel->LineObject(LINE::LINE_1)->GetComponent<Engine::RectTransform>();
        const auto* label = panel->LineObject(LINE::LINE_1)->GetComponentInChildren<Engine::Label>(true);
        ASSERT_TRUE(background && label);
        const float templateWidth = background->Rect().Size().x;
        panel->SetLine1("+2", kRed);
        EXPECT_FLOAT_EQ(background->Rect().Size().x, templateWidth);
        panel->SetLine1("+12 physical armour and <b>+12 energy armour</b>", kBlue);
        EXPECT_GT(label->PreferredSize(0), templateWidth) << "the long text needs more than the template gives";
        EXPECT_GT(background->Rect().Size().x, label->PreferredSize(0));
        EXPECT_GE(label->GetGameObject()->GetComponent<Engine::RectTransform>()->Rect().Size().x, label->PreferredSize(0)) << "the text follows it";
        panel->SetLine1("+2", kRed);
        EXPECT_FLOAT_EQ(background->Rect().Size().x, templateWidth);
    }
}

} // namespace
} // namespace UnitHudTests
