#include "tasks/SkillBarFixture.h"

#include "entities/INodeDestroyableExtensions.h"
#include "platform/scene/GameObject.h"
#include "blackbox/TimelineConfig.h"
#include "platform/ui/Image.h"
#include "timelines/StepUISkillBlur.h"
#include "timelines/StepUISkillFocus.h"
#include "timelines/StepUISkillsAggroMeleeDisableShow.h"
#include "timelines/StepUISkillsAggroMeleeHide.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUISkillsShow.h"
#include "timelines/StepUISkillsStartShining.h"
#include "platform/ui/UIObjectPool.h"
#include "saves/ConfigLibrary.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"
#include "ui/battle/UISkillsDungeon.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UISkillButton.h"

namespace SkillBarTests {
namespace {

using Cindral::Dungeon::UI::HUDEntityLife;
using Cindral::Dungeon::UI::HUDTextInfo;
using Cindral::Dungeon::UI::UIBuffInfoContainer;
using Cindral::Dungeon::UI::UIManager;
using Cindral::Dungeon::UI::UISkillsDungeon;

// The skill bar template under a registered mission root, with the configuration's skill-button
// pool, over the sample battle.
class SkillBarDisplayTest : public SkillBarFixture {
protected:
    bool LoadsMissionInterface() const override { return false; }
    void SetUp() override
    {
        SkillBarFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* config = scene->CreateGameObject("Config")->AddComponent<Brasswick::Libraries::ConfigLibrary>();
        config->poolPrBtnSkill = std::make_unique<Brasswick::Engine::UIObjectPool>("UI/BtnSkill");
        Brasswick::Engine::GameObject* root = scene->CreateGameObject("DungeonUITablet");
        // The control bar holds the skill bar, as on the mission screen.
        ASSERT_NE(app->Scenes().Instantiate("UI/Battle/ControlBar", root), nullptr);
        root->AddComponent<UIManager>();
        bar = UIManager::GetUI<UISkillsDungeon>();
        ASSERT_NE(bar, nullptr);
        name = bar->GetHudTextInfoName();
        life = bar->GetHudEntityLife();
        buffs = bar->GetGameObject()->GetComponentInChildren<UIBuffInfoContainer>(true);
        ASSERT_TRUE(name && life && buffs);
    }
    bool NameShown() const { return name->LineObject(HUDTextInfo::LINE_1)->ActiveSelf(); }

    UISkillsDungeon* bar = nullptr;
    HUDTextInfo* name = nullptr;
    HUDEntityLife* life = nullptr;
    UIBuffInfoContainer* buffs = nullptr;
};

// What is tested: showing a unit on the bar and hiding it.
// Actions: Display the commander (its own side's: its numbers are known) with a skill without
// equipment; Display the enemy warrior, not yet seen in the data-net; Display it once seen;
// Display the commander and Hide.
// Expected: the commander: bar shown, its button at 8, the buff list filled for it, its name in
// white on line 1 shown, its life bars revealed and shown; the warrior: its name shown, its bars
// hidden, the buff list its own, then its bars once seen; Hide: name force-hidden, bars hidden, run-time buttons gone,
// the buff list left to its own hide, the pivot as it was.
TEST_F(SkillBarDisplayTest, DisplayShowsTheUnitsNameAndLifeOnlyWhenItsNumbersAreKnown)
{
    Data::ISkill* freeA = Give("Test Bar Free A");
    // The enemy side is known to the dungeon: its units are scannable.
    auto* enemies = scene->CreateGameObject("Side Vexil")->AddComponent<Entities::NodePlayer>();
    enemies->GetNodePlayerData()->player = vexil;
    Cindral::Dungeon::Exploration::DungeonManager::players.push_back(enemies);
    warrior->SetHasBeenInMainLumivell(false);
    ASSERT_TRUE(Cindral::Dungeon::Entities::INodeDestroyableExtensions::IsScanned(commander));
    ASSERT_FALSE(Cindral::Dungeon::Entities::INodeDestroyableExtensions::IsScanned(warrior));

    bar->Display(commander);
    EXPECT_TRUE(bar->GetPivot()->ActiveSelf());
    ASSERT_NE(bar->GetBtnEquipment(8), nullptr);
    EXPECT_EQ(bar->GetBtnEquipment(8)->GetSkill(), freeA);
    EXPECT_EQ(buffs->GetUnit(), static_cast<Cindral::Dungeon::Entities::INodeBuffable*>(commander));
    EXPECT_TRUE(buffs->GetGameObject()->ActiveSelf());
    EXPECT_EQ(name->Text(HUDTextInfo::LINE_1), commander->GetName());
    EXPECT_EQ(name->LineColor(HUDTextInfo::LINE_1), (Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(NameShown());
    EXPECT_TRUE(life->isRevealed);
    EXPECT_TRUE(life->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->GetPortrait()->GetSprite(), nullptr) << "the sample commander carries no avatar";
    EXPECT_FALSE(bar->GetPortrait()->GetGameObject()->ActiveSelf()) << "no blank portrait for a unit without an avatar";

    bar->Display(warrior);
    ASSERT_NE(warrior->GetAvatarNormal(), nullptr) << "the warrior's content names its avatar";
    EXPECT_TRUE(bar->GetPortrait()->GetGameObject()->ActiveSelf());
    EXPECT_NE(bar->GetPortrait()->GetSprite(), nullptr);
    EXPECT_EQ(name->Text(HUDTextInfo::LINE_1), warrior->GetName());
    EXPECT_TRUE(NameShown());
    EXPECT_FALSE(life->GetGameObject()->ActiveSelf());
    EXPECT_EQ(buffs->GetUnit(), static_cast<Cindral::Dungeon::Entities::INodeBuffable*>(warrior));
    EXPECT_EQ(bar->GetBtnEquipment(8), nullptr) << "the warrior has no skill of the bar";
    warrior->SetHasBeenInMainLumivell(true);
    bar->Display(warrior);
    EXPECT_TRUE(life->GetGameObject()->ActiveSelf()) << "seen: its numbers show";

    bar->Display(commander);
    bar->Hide();
    EXPECT_FALSE(NameShown());
    EXPECT_FALSE(life->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->GetBtnEquipment(8), nullptr);
    EXPECT_TRUE(bar->GetPivot()->ActiveSelf());
}

// What is tested: the bar's steps act on the registered bar.
// Actions: play the show step for the commander, a focus step for the shown skill, the blur
// step, the focus again, the melee message step, the hide step, the melee hide step, a focus step
// for a skill gone before it plays, and a shine step.
// Expected: the commander's button at 8 after the show, focused, unfocused by the blur, the
// message shown, then the run-time buttons gone and the name hidden, the message hidden; nothing
// for the gone skill.
TEST_F(SkillBarDisplayTest, TheBarsStepsReachTheRegisteredBar)
{
    namespace Steps = Cindral::Dungeon::Timelines;
    using Config = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
    Data::ISkill* freeA = Give("Test Bar Free A");
    const auto play = [&](std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep> step) {
        Timeline()->Append(std::move(step), Config::LAYER::DEFAULT, Config::SUB_LAYER::DEFAULT);
        Frame(2);
    };
    StandInCalls::Clear();
    play(std::make_shared<Steps::StepUISkillsShow>(commander));
    ASSERT_NE(bar->GetBtnEquipment(8), nullptr);
    EXPECT_EQ(bar->GetBtnEquipment(8)->GetSkill(), freeA);
    EXPECT_TRUE(NameShown());
    auto* eight = dynamic_cast<Cindral::Dungeon::UI::UIBtnEquipmentWeapon*>(bar->GetBtnEquipment(8));
    ASSERT_TRUE(eight && eight->SkillButton() && eight->SkillButton()->GetImgSelected());
    EXPECT_FALSE(eight->SkillButton()->GetImgSelected()->GetGameObject()->ActiveSelf());
    play(std::make_shared<Steps::StepUISkillFocus>(freeA));
    EXPECT_TRUE(eight->SkillButton()->GetImgSelected()->GetGameObject()->ActiveSelf()) << "the skill's button is focused";
    play(std::make_shared<Steps::StepUISkillBlur>());
    EXPECT_FALSE(eight->SkillButton()->GetImgSelected()->GetGameObject()->ActiveSelf()) << "the blur unfocuses it";
    play(std::make_shared<Steps::StepUISkillFocus>(freeA));
    ASSERT_TRUE(eight->SkillButton()->GetImgSelected()->GetGameObject()->ActiveSelf());
    play(std::make_shared<Steps::StepUISkillsAggroMeleeDisableShow>());
    EXPECT_TRUE(bar->GetAggroMeleeContainer()->ActiveSelf());
    play(std::make_shared<Steps::StepUISkillsHide>(0.5f));
    EXPECT_EQ(bar->GetBtnEquipment(8), nullptr);
    EXPECT_FALSE(NameShown());
    EXPECT_FALSE(buffs->GetGameObject()->ActiveSelf());
    play(std::make_shared<Steps::StepUISkillsAggroMeleeHide>());
    EXPECT_FALSE(bar->GetAggroMeleeContainer()->ActiveSelf());

    auto gone = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>("Test Bar Free B"), false);
    auto focus = std::make_shared<Steps::StepUISkillFocus>(gone.get());
    gone.reset();
    play(focus);
    EXPECT_TRUE(focus->IsCompleted()) << "a gone skill is skipped";
    auto shine = std::make_shared<Steps::StepUISkillsStartShining>(skills);
    play(shine);
    EXPECT_TRUE(shine->IsCompleted());
}

} // namespace
} // namespace SkillBarTests
