#include "tasks/attacks/SingleTargetAimFixture.h"

#include "blackbox/BlackboxText.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffIgnoreArmor.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "grid/AreaRange.h"
#include "entities/ColorConstant.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "grid/TargetUnavailableNoLineOfSight.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDObjectShow.h"
#include "support/MarkStepText.h"
#include "timelines/StepUIPostFXShow.h"
#include "platform/render/Decal.h"
#include "ui/hud/HUDHoverable.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/StoryDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace SingleTargetAimTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow;
using TextInfo = StepHUDINodeTextInfoShow;
using Kind = AudioCall::Kind;

// A step as the tests compare it: its class and the unit or id it is about.
std::string Describe(const Step& step)
{
    using namespace Cindral::Dungeon::Timelines;
    if (std::optional<std::string> mark = MarkStepText::Of(*step)) return *mark;
    const std::string type = Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step));
    if (auto text = std::dynamic_pointer_cast<StepHUDINodeTextInfoShow>(step)) return type + " " + text->GetNodeName();
    if (auto line = std::dynamic_pointer_cast<StepHUDLineDraw>(step)) return type + " " + line->GetId();
    if (auto hide = std::dynamic_pointer_cast<StepHUDLineHide>(step)) return type + " " + hide->GetId();
    if (auto object = std::dynamic_pointer_cast<StepHUDObjectShow>(step)) return type + " " + object->GetId();
    if (auto aim = std::dynamic_pointer_cast<StepHUDINodeAimTarget>(step)) return type + " " + Cindral::Config::NodeName::Of(aim->GetNode());
    if (auto unaim = std::dynamic_pointer_cast<StepHUDINodeUnAimTarget>(step)) return type + " " + unaim->GetNodeName();
    if (auto far = std::dynamic_pointer_cast<StepHUDINodeDestroyableFOVDistanceShow>(step)) {
        return type + " " + Cindral::Config::NodeName::Of(far->GetNode());
    }
    return type;
}
Names Described(const std::vector<Step>& steps)
{
    Names names;
    for (const auto& step : steps) names.push_back(Describe(step));
    return names;
}
// Only the steps whose description starts with one of the prefixes.
Names Described(const std::vector<Step>& steps, const Names& prefixes)
{
    Names names;
    for (const auto& step : steps) {
        const std::string text = Describe(step);
        for (const auto& prefix : prefixes) {
            if (text.rfind(prefix, 0) == 0) {
                names.push_back(text);
                break;
            }
        }
    }
    return names;
}

constexpr const char* kSelectionSound = "event:/UI/M_UI_EnemySelection";

// The sounds without the forbidden effect's own, which plays on the effect's object.
Names WithoutRefusal(Names sounds)
{
    std::erase(sounds, std::string("one-shot-attached ") + Cindral::Dungeon::Timelines::StepUIPostFXShow::IMPOSSIBLE_SFX);
    return sounds;
}
constexpr const char* kUseSound = "event:/SFX/Weapons/Test_Sight_Shot";
constexpr const char* kForbidden = "StepUIPostFXShow";

class SingleTargetAimTest : public SingleTargetAimFixture {};

// What is tested: the initialisation's search, marks, highlight and distances.
// Actions: a far enemy on (17, 6) besides the warrior; aim the 1-5 rifle.
// Expected: the warrior cached and marked, every highlight cell in the enemy colour and none of
// the commander's, the far one's distance 7.0 (7.07 floored) out of view, the context at SUB1.
TEST_F(SingleTargetAimTest, InitialisationMarksTheFoundTargetsLightsTheRangeAndMeasuresTheFarOnes)
{
    auto* far = Enemy("Far", 17, 6);
    const auto aim = Aim("Test Sight Rifle");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetSearch(), nullptr);
    ASSERT_EQ(aim->GetCachedTargetInfos().size(), 1u);
    EXPECT_EQ(aim->GetCachedTargetInfos().front().first, warrior);
    EXPECT_EQ(aim->GetTargetInfo(warrior), aim->GetCachedTargetInfos().front().second);
    EXPECT_EQ(aim->GetTargetInfo(far), nullptr);
    EXPECT_EQ(aim->GetDamageType(), Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE::HEALTH_PHYSICAL);
    ASSERT_NE(aim->GetTargetDamageValue(), nullptr);
    EXPECT_EQ(aim->GetSelectedTarget(), warrior) << "the only found target";

    EXPECT_THAT(Described(kept, {"StepHUDINodeSelect", "StepHUDGridRadiusNodeShow", "StepHUDINodeDestroyableFOVDistanceShow"}),
                ElementsAre("StepHUDINodeSelect Warrior", ::testing::StartsWith("StepHUDGridRadiusNodeShow"),
                            "StepHUDINodeDestroyableFOVDistanceShow Far"));
    const auto radius = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(kept);
    ASSERT_EQ(radius.size(), 1u);
    ASSERT_FALSE(radius.front()->GetShown().empty());
    const auto own = commander->GetGridNodes();
    for (const auto& [node, cell] : radius.front()->GetShown()) {
        ASSERT_TRUE(cell && cell->projection);
        EXPECT_EQ(cell->projection->color, Cindral::Dungeon::Entities::ColorConstant::gridNodeEnemyColor);
        EXPECT_EQ(std::find(own.begin(), own.end(), node), own.end()) << "the attacker's cell is not lit";
    }
    const auto distances = Of<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableFOVDistanceShow>(kept);
    ASSERT_EQ(distances.size(), 1u);
    EXPECT_FLOAT_EQ(distances.front()->GetDistance(), 7.0f);
    EXPECT_FALSE(distances.front()->GetInFov());
    EXPECT_TRUE(distances.front()->GetSkills().empty());
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Dungeon::UI::GameContextBattleSkillAttackSingleTarget::Instance(), -1));
}

// What is tested: the selected target is the found one nearest the camera rig, the first of
// equals kept. Actions: two enemies mirrored about the rig; aim; move the rig nearer the second
// found one; aim again. Expected: the first found, then the second.
TEST_F(SingleTargetAimTest, TheSelectedTargetIsTheFoundOneNearestTheCameraRigFirstOfEqualsKept)
{
    Place(*warrior, 12, 3);
    Enemy("Mirror", 12, 7);
    const glm::vec3 between = (walking->GetNode(12, 3)->Position() + walking->GetNode(12, 7)->Position()) * 0.5f;
    rig->GetGameObject()->GetTransform().SetPosition(between + glm::vec3(0.0f, 8.0f, 0.0f));
    auto aim = Aim("Test Sight Rifle");
    ASSERT_NE(aim, nullptr);
    const auto& found = aim->GetSearch()->GetTargets();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(aim->GetSelectedTarget(), found[0]->GetTarget()) << "equally near: the first found stays";

    rig->GetGameObject()->GetTransform().SetPosition(found[1]->GetTarget()->GetCenterPosition() + glm::vec3(0.0f, 8.0f, 0.0f));
    ASSERT_TRUE(aim->GetSelectedTarget());
    auto* first = found[0]->GetTarget();
    auto* second = found[1]->GetTarget();
    BlackboxManager::StartBlackboxRoutine(aim->Initialize());
    PlayOut();
    EXPECT_EQ(aim->GetSelectedTarget(), second);
    EXPECT_NE(aim->GetSelectedTarget(), first);
}

// The hover preview of a found enemy, one row per case.
struct PreviewCase {
    const char* what;
    const char* skill;
    bool scanned;
    int physicalArmour;
    int health;
    std::vector<const char*> buffs;
    bool ally;
    bool shown;
    std::string physical, healthLine;
    bool dead, friendlyFire;
    std::string line2, line3;
};
void PrintTo(const PreviewCase& c, std::ostream* os)
{
    *os << c.what;
}

const std::string kIgnore = "Ignores armour";
const std::string kBroken = "Armour broken: 2 physical, 1 energetic";
const PreviewCase kPreviewCases[] = {
    {"armour 2 off each end", "Test Sight Rifle", true, 2, 14, {}, false, true, "1-3", "", false, false, "", ""},
    {"armour above the range", "Test Sight Rifle", true, 6, 14, {}, false, true, "0", "", false, false, "", ""},
    {"health damage unscanned, unreduced", "Test Sight Health Rifle", false, 6, 14, {}, false, true, "", "3-5", false, false, kIgnore, ""},
    {"least damage kills", "Test Sight Rifle", true, 0, 3, {}, false, true, "3-5", "", true, false, "", ""},
    {"a unit of the same side", "Test Sight Wide Rifle", true, 0, 14, {}, true, true, "3-5", "", false, true, "", ""},
    {"ignore-armour buff", "Test Sight Rifle", true, 2, 14, {"BuffIgnoreArmor_Piercing"}, false, true, "1-3", "", false, false, kIgnore, ""},
    {"armour breaker", "Test Sight Rifle", true, 2, 14, {"BuffArmorBreaker_TestSightSplit"}, false, true, "1-3", "", false, false, kBroken, ""},
    {"both armour lines", "Test Sight Rifle", true, 2, 14, {"BuffIgnoreArmor_Piercing", "BuffArmorBreaker_TestSightSplit"}, false, true,
     "1-3", "", false, false, kIgnore, kBroken},
    {"damage type NONE", "Test Sight Untyped Rifle", true, 0, 14, {}, false, false, "", "", false, false, "", ""},
    {"no first value", "Test Sight Valueless Rifle", true, 0, 14, {}, false, false, "", "", false, false, "", ""},
};

class SingleTargetAimPreviewTest : public SingleTargetAimFixture, public ::testing::WithParamInterface<PreviewCase> {};

// What is tested: the floating preview a selection shows over a found unit.
// Actions: set the target's scan, armour, health and the commander's buffs; aim; select the
// target. Expected: the row's damage line, flags and further lines; without a typed value no
// text at all but still the hover and the aim line (offset 1, aim material).
TEST_P(SingleTargetAimPreviewTest, TheHoverPreviewShowsTheDamageFlagsAndArmourLines)
{
    const PreviewCase& c = GetParam();
    Entities::NodeVexilWarrior* target = warrior;
    if (c.ally) {
        Place(*warrior, 14, 9);
        target = Ally("Friend", 13, 5);
        ASSERT_NE(target, nullptr);
    }
    if (c.scanned) Scan(*target);
    target->GetLife()->Set(Entities::EntityLife::TYPE::ARMOR_PHYSICAL, c.physicalArmour);
    target->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, c.health);
    for (const char* buff : c.buffs) {
        std::shared_ptr<Cindral::Dungeon::Data::Buff> found = content.Named<Cindral::Dungeon::Data::BuffIgnoreArmor>(buff);
        if (!found) found = content.Named<Cindral::Dungeon::Data::BuffArmorBreaker>(buff);
        ASSERT_NE(found, nullptr) << buff;
        commander->GetBuffs().Add(found);
    }
    const auto aim = Aim(c.skill);
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetTargetInfo(target), nullptr);
    const auto steps = After([&] { Units()->OnSelected.Invoke(target); });
    const auto aims = Of<Cindral::Dungeon::Timelines::StepHUDINodeAimTarget>(steps);
    ASSERT_EQ(aims.size(), 1u);
    EXPECT_EQ(aims.front()->GetNode(), target);
    EXPECT_EQ(aims.front()->GetSource(), commander->GetCenterPosition());
    EXPECT_EQ(aims.front()->GetDestination(), target->GetCenterPosition());
    EXPECT_FLOAT_EQ(aims.front()->GetOffset(), 1.0f);
    EXPECT_EQ(aims.front()->GetMaterial(), kAimMaterial);
    EXPECT_THAT(Described(steps, {"StepHUDINodeHover"}), ElementsAre("StepHUDINodeHover " + Cindral::Config::NodeName::Of(target)));
    const auto texts = Of<TextInfo>(steps);
    ASSERT_EQ(texts.size(), c.shown ? 1u : 0u);
    if (!c.shown) return;
    const TextInfo& text = *texts.front();
    EXPECT_EQ(text.GetNode(), target);
    EXPECT_FLOAT_EQ(text.GetDuration(), -1.0f);
    EXPECT_EQ(text.GetLinePhysical(), c.physical);
    EXPECT_EQ(text.GetLineHealth(), c.healthLine);
    EXPECT_EQ(text.GetLine1(), "");
    EXPECT_EQ(text.GetDead(), c.dead);
    EXPECT_EQ(text.GetFriendlyFire(), c.friendlyFire);
    EXPECT_EQ(text.GetLine2(), c.line2);
    EXPECT_EQ(text.GetLine3(), c.line3);
    if (!c.line2.empty()) {
        EXPECT_EQ(text.GetColor2(), (Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    }
}
INSTANTIATE_TEST_SUITE_P(Rows, SingleTargetAimPreviewTest, ::testing::ValuesIn(kPreviewCases));

// What is tested: a unit out of range only gets its reason and the forbidden effect.
// Actions: a far enemy on (17, 5); with the 1-5 rifle select it.
// Expected: the out-of-range text in white until hidden, the effect, no result, no sound.
TEST_F(SingleTargetAimTest, AUnitOutOfRangeSaysSoWithoutHover)
{
    auto* far = Enemy("Far", 17, 5);
    auto aim = Aim("Test Sight Rifle");
    ASSERT_NE(aim, nullptr);
    auto steps = After([&] { Units()->OnSelected.Invoke(far); });
    EXPECT_THAT(Described(steps), ElementsAre("StepHUDINodeTextInfoShow Far", kForbidden));
    auto texts = Of<TextInfo>(steps);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->GetLine1(), "Out of range");
    EXPECT_EQ(texts.front()->GetColor1(), (Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(texts.front()->GetDuration(), -1.0f);
    EXPECT_EQ(aim->GetTargetDestroyableInfo(), nullptr);
    EXPECT_EQ(aim->GetLastNodeDestroyable(), far);
    EXPECT_THAT(WithoutRefusal(Sounds({Kind::OneShotAttached})), IsEmpty()) << "no selection sound";
}

// What is tested: a unit behind a wall shows its blocked line, which goes at the next
// selection. Actions: an enemy behind the wall on (22, 5); with the 1-15 rifle select it, then
// the warrior. Expected: the blocked trio (red start line, marker at the hit, blue end line;
// width 4, no offset, area material), the effect; then hidden by the same ids.
TEST_F(SingleTargetAimTest, AUnitBehindAWallShowsItsBlockedLineUntilTheNextSelection)
{
    Place(*warrior, 12, 2);
    auto* hidden = Enemy("Hidden", 22, 5);
    const auto aim = Aim("Test Sight Long Rifle");
    ASSERT_NE(aim, nullptr);
    const TaskSkillAttackSingleTargetPrepare::Unavailable* blocked = nullptr;
    for (const auto& refused : aim->GetSearch()->GetUnavailableTargets()) {
        if (refused->Target() == hidden) blocked = refused.get();
    }
    using NoLineOfSight = Cindral::Dungeon::Grids::TargetUnavailableNoLineOfSight<Entities::INodeSkillable, Entities::INodeDestroyable>;
    const auto* line = dynamic_cast<const NoLineOfSight*>(blocked);
    ASSERT_NE(line, nullptr) << "the wall hides it";
    const std::string id = std::to_string(std::hash<const void*>{}(blocked));
    auto steps = After([&] { Units()->OnSelected.Invoke(hidden); });
    EXPECT_THAT(Described(steps), ElementsAre("StepHUDLineDraw " + id + "StartBlocked", "StepHUDObjectShow " + id + "Blocked",
                                              "StepHUDLineDraw " + id + "EndBlocked", kForbidden));
    const auto lines = Of<Cindral::Dungeon::Timelines::StepHUDLineDraw>(steps);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0]->GetPoints(), ElementsAre(line->startPosition, line->hit.point));
    EXPECT_THAT(lines[1]->GetPoints(), ElementsAre(line->hit.point, line->endPosition));
    EXPECT_EQ(lines[0]->GetColor(), (Brasswick::Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(lines[1]->GetColor(), (Brasswick::Engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    for (const auto& drawn : lines) {
        EXPECT_FLOAT_EQ(drawn->GetWidth(), 4.0f);
        EXPECT_EQ(drawn->GetOffset(), glm::vec3(0.0f));
        EXPECT_EQ(drawn->GetMaterial(), kAreaMaterial);
        EXPECT_EQ(drawn->GetFollow(), nullptr);
    }
    const auto marker = Of<Cindral::Dungeon::Timelines::StepHUDObjectShow>(steps);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker.front()->GetPrefab(), kBlockedMarker);
    EXPECT_EQ(marker.front()->GetPosition(), line->hit.point);
    EXPECT_EQ(marker.front()->GetLookAt(), line->hit.point);
    EXPECT_EQ(marker.front()->GetScale(), glm::vec3(1.0f));

    steps = After([&] { Units()->OnSelected.Invoke(warrior); });
    EXPECT_THAT(Described(steps, {"StepHUDINodeUnHover", "StepHUDLine", "StepHUDObject", "StepHUDINodeHover", "StepUIBtnTouchValidate"}),
                ElementsAre("StepHUDINodeUnHover Hidden", "StepUIBtnTouchValidateHide", "StepHUDLineHide " + id + "StartBlocked",
                            "StepHUDObjectHide " + id + "Blocked", "StepHUDLineHide " + id + "EndBlocked", "StepHUDINodeHover Warrior",
                            "StepUIBtnTouchValidateShow"));
}

// What is tested: a valid selection, selecting it again, cancelling and validating.
// Actions: select the warrior twice; press the touch cancel; validate.
// Expected: each selection replays the displays, the selection sound attached to the main
// camera and the validate button; cancel removes the warrior's displays and hides the button
// but keeps the result; validation plays the use sound attached, hands the result to a new
// execution run with the normal attack type after the aim was deactivated, then ends the
// skill once: a new control pass.
TEST_F(SingleTargetAimTest, SelectionCancelAndValidationHandTheKeptTargetToTheExecution)
{
    const auto aim = Aim("Test Sight Rifle");
    ASSERT_NE(aim, nullptr);
    const Names hover = {"StepHUDINodeHover", "StepHUDINodeAimTarget", "StepHUDINodeTextInfoShow", "StepUIBtnTouchValidate",
                         "StepHUDINodeUnHover"};
    auto steps = After([&] { Units()->OnSelected.Invoke(warrior); });
    EXPECT_THAT(Described(steps, hover), ElementsAre("StepHUDINodeHover Warrior", "StepHUDINodeAimTarget Warrior",
                                                     "StepHUDINodeTextInfoShow Warrior", "StepUIBtnTouchValidateShow"));
    steps = After([&] { Units()->OnSelected.Invoke(warrior); });
    EXPECT_THAT(Described(steps, hover),
                ElementsAre("StepHUDINodeUnHover Warrior", "StepUIBtnTouchValidateHide", "StepHUDINodeHover Warrior",
                            "StepHUDINodeAimTarget Warrior", "StepHUDINodeTextInfoShow Warrior", "StepUIBtnTouchValidateShow"));
    // Each selection sounds, and the hover mark's rollover plays on the same flat-sound object.
    const std::string rollover = std::string("one-shot-attached ") + Cindral::Dungeon::UI::HUDHoverable::SOUND_ROLLOVER;
    EXPECT_THAT(Sounds({Kind::OneShotAttached}),
                ElementsAre(std::string("one-shot-attached ") + kSelectionSound, rollover,
                            std::string("one-shot-attached ") + kSelectionSound, rollover));
    for (const AudioCall& call : Recorder().Calls()) {
        if (call.kind == Kind::OneShotAttached) {
            EXPECT_EQ(call.attachedObject, "MainCamera");
        }
    }
    const auto chosen = aim->GetTargetDestroyableInfo();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetTarget(), warrior);

    TaskTests::TouchButtons::SetValidateShown(true);
    steps = After([&] { Buttons()->PressCancel(); });
    EXPECT_THAT(Described(steps), ElementsAre("StepHUDINodeUnHover Warrior", "StepHUDINodeTextInfoForceHide",
                                              "StepHUDINodeUnAimTarget Warrior", "StepUIBtnTouchValidateHide",
                                              "StepUIBtnTouchValidateHide"));
    EXPECT_EQ(aim->GetTargetDestroyableInfo(), chosen) << "a cancel keeps the result";

    Recorder().Clear();
    StandInCalls::Clear();
    const auto layer = Layer();
    ASSERT_NE(layer, nullptr);
    steps = After([&] { Buttons()->PressValidate(); });
    const auto sounds = Sounds({Kind::OneShotAttached});
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), std::string("one-shot-attached ") + kUseSound) << "the use sound leads; the strike's own follow";
    EXPECT_THAT(Notes({"Strike"}), ElementsAre("Strike Aldren Test Sight Rifle 1 Warrior"));
    // The aim's deactivation queued first, before anything of the next control pass.
    Names deactivated = Described(steps, {"StepUIErrorMessageHide", "StepHUDGridRadiusNodeHide", "StepUIMouseInfoHide"});
    ASSERT_GE(deactivated.size(), 3u);
    deactivated.resize(3);
    EXPECT_THAT(deactivated, ElementsAre(::testing::StartsWith("StepHUDGridRadiusNodeHide"), "StepUIMouseInfoHide", "StepUIErrorMessageHide"));
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskSkillAttackSingleTargetPrepare>(false), nullptr) << "the execution stopped the aim";
    EXPECT_TRUE(GameContextSystem::HasContext(Brasswick::GameSystems::Contexts::GameContextNone::Instance(), -1));
    EXPECT_NE(Layer(), nullptr);
    EXPECT_NE(Layer(), layer) << "the skill end started the next control pass";

    StandInCalls::Clear();
    Units()->OnSelected.Invoke(warrior);
    Buttons()->PressValidate();
    PlayOut();
    EXPECT_THAT(Notes({"Strike"}), IsEmpty()) << "the deactivated aim hears no more input";
}

// What is tested: a skill without a target behaviour. Actions: aim it; select the warrior.
// Expected: one error naming the skill, no marks or highlight, the forbidden effect.
TEST_F(SingleTargetAimTest, ASkillWithoutTargetingShowsNoTargetAndNamesItself)
{
    const auto aim = Aim("Test Sight Bare");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Sight Bare"}), 1);
    EXPECT_THAT(Described(kept, {"StepHUDINodeSelect", "StepHUDGridRadiusNode"}), IsEmpty());
    EXPECT_THAT(Described(After([&] { Units()->OnSelected.Invoke(warrior); })), ElementsAre(kForbidden));
}

// What is tested: a validation after a refused selection. Actions: aim the rifle, select a
// far unit, validate. Expected: only the forbidden effect: no use sound, execution or skill end.
TEST_F(SingleTargetAimTest, AValidationWithoutAResultIsRefused)
{
    auto* far = Enemy("Far", 17, 5);
    const auto aim = Aim("Test Sight Rifle");
    ASSERT_NE(aim, nullptr);
    Units()->OnSelected.Invoke(far);
    Recorder().Clear();
    StandInCalls::Clear();
    const auto layer = Layer();
    EXPECT_THAT(Described(After([&] { Buttons()->PressValidate(); })), ElementsAre(kForbidden));
    EXPECT_THAT(WithoutRefusal(Sounds({Kind::OneShotAttached})), IsEmpty());
    EXPECT_THAT(Notes({"Strike"}), IsEmpty());
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskSkillAttackSingleTargetPrepare>(false), aim) << "still aiming";
    EXPECT_EQ(Layer(), layer) << "no skill end";
}

// What is tested: with no candidate the tutorial shows once and the range and reasons stay.
// Actions: only a far enemy; aim twice with the tutorial's dialog and a campaign.
// Expected: the popup's message the first time, not the second; the highlight and the
// distance both times.
TEST_F(SingleTargetAimTest, WithoutACandidateTheTutorialShowsOnceAndTheReasonsStay)
{
    Place(*warrior, 17, 5);
    auto* library = Entities::StoryLibrary::Instance();
    if (!library) library = scene->CreateGameObject("StoryLibrary")->AddComponent<Entities::StoryLibrary>();
    ASSERT_EQ(Entities::StoryLibrary::Instance(), library);
    library->tutoBattleSelectWeaponAllOutOfRange = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TestSightAllOutOfRange");
    ASSERT_NE(library->tutoBattleSelectWeaponAllOutOfRange, nullptr);
    auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    Cindral::Saves::SaveManager::Set(campaign);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first aim" : "second aim");
        const auto aim = Aim("Test Sight Rifle");
        ASSERT_NE(aim, nullptr);
        EXPECT_EQ(aim->GetSelectedTarget(), nullptr);
        const Names popup = {"TutorialPopup Story/TutoBattleSelectWeaponAllOutOfRange"};
        EXPECT_EQ(Notes({"TutorialPopup"}), first ? popup : Names());
        EXPECT_TRUE(campaign->dataStarhold->story->tutoBattleSelectWeaponAllOutOfRange->isEnded);
        EXPECT_THAT(Described(kept, {"StepHUDGridRadiusNodeShow", "StepHUDINodeDestroyableFOVDistanceShow"}),
                    ElementsAre(::testing::StartsWith("StepHUDGridRadiusNodeShow"), "StepHUDINodeDestroyableFOVDistanceShow Warrior"));
    }
    Cindral::Saves::SaveManager::Unload();
}

// An aim whose hooks the test sets; it notes the hooks that act.
class HookedAim : public TaskSkillAttackSingleTargetPrepare {
public:
    using TaskSkillAttackSingleTargetPrepare::TaskSkillAttackSingleTargetPrepare;

    Brasswick::Engine::Color GetGridNodeRadiusColor() const override
    {
        return allyColour ? Cindral::Dungeon::Entities::ColorConstant::gridNodeAllyColor : TaskSkillAttackSingleTargetPrepare::GetGridNodeRadiusColor();
    }
    std::string GetAimMaterial() const override { return noMaterial ? std::string() : TaskSkillAttackSingleTargetPrepare::GetAimMaterial(); }
    bool SelectMainTargets() const override { return !noMarkers; }
    bool OverrideTextInfoDisplay() const override { return customText; }
    void TextInfoDisplay(Entities::INodeDestroyable* node) override { StandInCalls::Note("TextInfoDisplay " + Cindral::Config::NodeName::Of(node)); }
    bool NeedToShowErrors() const override { return !noReasons; }
    bool CheckError() const override { return refuse; }
    Brasswick::Engine::Routine Use() override
    {
        StandInCalls::Note("Use");
        co_yield TaskSkillAttackSingleTargetPrepare::Use();
    }

    bool allyColour = false, noMaterial = false, noMarkers = false, customText = false, noReasons = false, refuse = false;
};

struct HookCase {
    const char* what;
    void (*set)(HookedAim&);
    Names initial;  // the marks at initialisation
    Names selected; // what a selection of the warrior queues
};
void PrintTo(const HookCase& c, std::ostream* os)
{
    *os << c.what;
}

const Names kPlainSelection = {"StepHUDINodeAimTarget Warrior", "StepHUDINodeTextInfoShow Warrior", "StepUIBtnTouchValidateShow"};
const HookCase kHookCases[] = {
    {"ally colour", [](HookedAim& aim) { aim.allyColour = true; },
     {"StepHUDINodeSelect Warrior", "StepHUDINodeDestroyableFOVDistanceShow Far"}, kPlainSelection},
    {"no aim material", [](HookedAim& aim) { aim.noMaterial = true; },
     {"StepHUDINodeSelect Warrior", "StepHUDINodeDestroyableFOVDistanceShow Far"},
     {"StepHUDINodeTextInfoShow Warrior", "StepUIBtnTouchValidateShow"}},
    {"no selection markers", [](HookedAim& aim) { aim.noMarkers = true; }, {"StepHUDINodeDestroyableFOVDistanceShow Far"},
     kPlainSelection},
    {"own text", [](HookedAim& aim) { aim.customText = true; },
     {"StepHUDINodeSelect Warrior", "StepHUDINodeDestroyableFOVDistanceShow Far"},
     {"StepHUDINodeAimTarget Warrior", "TextInfoDisplay Warrior", "StepUIBtnTouchValidateShow"}},
    {"no reasons", [](HookedAim& aim) { aim.noReasons = true; }, {"StepHUDINodeSelect Warrior"}, kPlainSelection},
    {"refused", [](HookedAim& aim) { aim.refuse = true; },
     {"StepHUDINodeSelect Warrior", "StepHUDINodeDestroyableFOVDistanceShow Far"},
     {"StepHUDINodeAimTarget Warrior", "StepHUDINodeTextInfoShow Warrior", kForbidden}},
};

class SingleTargetAimHookTest : public SingleTargetAimFixture, public ::testing::WithParamInterface<HookCase> {};

// What is tested: each hook's effect on the aim. Actions: an aim with the row's hook set,
// dispatched as the skill bar dispatches it, beside a far enemy; select the warrior.
// Expected: the row's marks and selection, the highlight's colour; the selection sound always.
TEST_P(SingleTargetAimHookTest, EachHookChangesItsPartOfTheAim)
{
    const HookCase& c = GetParam();
    const Names marks = {"StepHUDINodeSelect", "StepHUDINodeDestroyableFOVDistanceShow", "StepHUDINodeAimTarget",
                         "StepHUDINodeTextInfoShow", "TextInfoDisplay", kForbidden, "StepUIBtnTouchValidateShow"};
    Enemy("Far", 17, 5);
    Data::ISkill* skill = Give("Test Sight Rifle");
    ASSERT_NE(skill, nullptr);
    auto aim = std::make_shared<HookedAim>(commander, skill);
    c.set(*aim);
    const auto initial = After([&] { BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(aim)); });
    EXPECT_THAT(Described(initial, marks), ::testing::ElementsAreArray(c.initial));
    const auto radius = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(initial);
    ASSERT_EQ(radius.size(), 1u);
    ASSERT_FALSE(radius.front()->GetShown().empty());
    ASSERT_TRUE(radius.front()->GetShown().front().second);
    EXPECT_EQ(radius.front()->GetShown().front().second->projection->color,
              aim->allyColour ? Cindral::Dungeon::Entities::ColorConstant::gridNodeAllyColor
                              : Cindral::Dungeon::Entities::ColorConstant::gridNodeEnemyColor);
    StandInCalls::Clear();
    Recorder().Clear();
    auto selected = Described(After([&] { Units()->OnSelected.Invoke(warrior); }), marks);
    // The hook notes when it is called, which is when the preview would be queued.
    for (const auto& note : Notes({"TextInfoDisplay"})) selected.insert(selected.begin() + 1, note);
    EXPECT_THAT(selected, ::testing::ElementsAreArray(c.selected));
    EXPECT_THAT(WithoutRefusal(Sounds({Kind::OneShotAttached})),
                ElementsAre(std::string("one-shot-attached ") + kSelectionSound,
                            std::string("one-shot-attached ") + Cindral::Dungeon::UI::HUDHoverable::SOUND_ROLLOVER))
        << "every valid selection sounds, with the hover mark's rollover";
}
INSTANTIATE_TEST_SUITE_P(Rows, SingleTargetAimHookTest, ::testing::ValuesIn(kHookCases));

// What is tested: a skill without an attack template runs the aim's use instead, which ends
// the skill. Actions: aim the signal with a hooked aim; select the warrior; validate.
// Expected: the use sound, "Use", no execution, the next control pass.
TEST_F(SingleTargetAimTest, WithoutAnAttackTemplateValidationRunsTheUse)
{
    Data::ISkill* skill = Give("Test Sight Signal");
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(Control(), nullptr);
    auto aim = std::make_shared<HookedAim>(commander, skill);
    After([&] { BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(aim)); });
    const auto layer = Layer();
    Units()->OnSelected.Invoke(warrior);
    PlayOut();
    Recorder().Clear();
    StandInCalls::Clear();
    After([&] { Buttons()->PressValidate(); });
    EXPECT_THAT(Notes({"Use", "Strike"}), ElementsAre("Use"));
    EXPECT_THAT(Sounds({Kind::OneShotAttached}), ElementsAre(std::string("one-shot-attached ") + kUseSound));
    EXPECT_NE(Layer(), nullptr);
    EXPECT_NE(Layer(), layer) << "the skill end started the next control pass";
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskSkillAttackSingleTargetPrepare>(false), nullptr);
}

} // namespace
} // namespace SingleTargetAimTests
