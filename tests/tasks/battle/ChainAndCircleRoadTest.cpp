#include "BattleRoadFixture.h"

#include "data/Skill.h"
#include "framework/input/InputManager.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/EntityLife.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/scene/GameObject.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"
#include "tasks/attacks/TaskSkillTorsionCannonPrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "vfx/VFXTorsionCannonHitContainer.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"

#include <gtest/gtest.h>

#include <memory>


namespace {

namespace E = Cindral::Dungeon::Entities;
using ChainAim = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare;

// Aldren faces warrior A five cells east, warrior B two cells behind A on the same row.
class ChainAndCircleRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{6, 6}, {5, 9}, {11, 6}, {13, 6}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        GiveInterfaceHud({aldren, warriorA, warriorB});
        // The rifle is his own, from his shipped definition; the cannon comes with a workshop
        // item the stage has no campaign to build, so it is learnt for this fight.
        rifle = OwnSkill("Zephel Rifle");
        cannon = Learn("Torsion Cannon");
        ASSERT_TRUE(rifle && cannon);
    }

    // The skill of that name Aldren's definition gives him.
    Cindral::Dungeon::Data::ISkill* OwnSkill(const char* name)
    {
        for (const auto& skill : aldren->GetSkills().GetAllSkills()) {
            if (skill && skill->GetRefSkill() && skill->GetRefSkill()->name == name) return skill.get();
        }
        ADD_FAILURE() << "Aldren has no " << name;
        return nullptr;
    }

    // The shipped skill, learnt by Aldren for this fight.
    Cindral::Dungeon::Data::ISkill* Learn(const char* name)
    {
        const auto asset = content.Named<Cindral::Dungeon::Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto skill = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, aldren);
        aldren->GetSkills().Add(skill);
        aldren->GetSkills().Enable(skill);
        return skill.get();
    }

    Cindral::Dungeon::Data::ISkill* rifle = nullptr;
    Cindral::Dungeon::Data::ISkill* cannon = nullptr;
};

// What is tested: the chain rifle's aim and the torsion cannon's blast as the battle plays them.
// Actions: at Aldren's control pick the rifle in the bar and hover warrior A, photographing the
//   aim; then fire the cannon at warrior A as the AI builds it, photographing the blast.
// Expected: the aim finds A with B in its chain, shows the cone at A and both previews;
//   battle-chain-aim-headless.png written; the blast strikes A and B; battle-circle-blast-headless.png
//   written.
TEST_F(ChainAndCircleRoadTest, TheRiflesChainAimAndTheCannonsBlast)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    // The warriors back on their cells in line, whatever their turn did.
    const Placement cells = Cells();
    ContentUnits::Place(*warriorA, At(cells.warriorA));
    ContentUnits::Place(*warriorB, At(cells.warriorB));
    for (E::NodeControllable* unit : {static_cast<E::NodeControllable*>(warriorA), static_cast<E::NodeControllable*>(warriorB)}) unit->RefreshSearch();
    auto* action = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlUnit,
                                     Cindral::Dungeon::UI::InputInterpreterUINodeControllableAction>();
    ASSERT_NE(action, nullptr);
    action->OnBtnSkillPrepareClicked.Invoke(rifle, true);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<ChainAim>(false) != nullptr; }, 120));
    const auto aim = BlackboxManager::GetSubTask<ChainAim>(false);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto info = aim->GetTargetInfo(warriorA);
    ASSERT_NE(info, nullptr);
    const auto chain = aim->GetTargetSearchChain(info);
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->GetTargets().size(), 1u);
    EXPECT_EQ(chain->GetTargets().front()->GetTarget(), static_cast<E::INodeDestroyable*>(warriorB));

    aim->OnHovered(warriorA);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    ASSERT_NE(aim->GetConeShape(), nullptr);
    EXPECT_TRUE(aim->GetConeShape()->GetGameObject()->ActiveSelf());
    const auto texts = lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
    EXPECT_GE(texts.size(), 2u) << "the main target's and the chained one's previews";
    Capture("battle-chain-aim-headless.png");

    // The cannon fired at A as the AI fires it; its blast photographed while it plays.
    auto blastAim = std::make_shared<Cindral::Dungeon::Attacks::Tasks::TaskSkillTorsionCannonPrepare>(aldren, cannon);
    blastAim->Search();
    blastAim->SelectTarget(warriorA);
    const auto blast = std::dynamic_pointer_cast<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute>(
        blastAim->GetTask(cannon));
    ASSERT_NE(blast, nullptr);
    ASSERT_EQ(blast->GetTargetInfos().size(), 2u);
    const int healthA = warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH);
    const int healthB = warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH);
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(blast, done));
    using Blast = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Cindral::Dungeon::Effects::VFXTorsionCannonHitContainer>;
    const auto blasting = [&] {
        for (const auto& entry : lanes.Of<Blast>()) {
            // Started: the container took the blast's scale and has not completed.
            const auto* step = entry.As<Blast>();
            const auto* container = step->GetVfx();
            if (container && step->GetScale() && container->GetGameObject()->GetTransform().LocalScale() == *step->GetScale() &&
                !entry.step->IsCompleted()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(TickUntil(blasting, 600));
    Capture("battle-circle-blast-headless.png");
    ASSERT_TRUE(TickUntil([&] { return *done; }, 1200));
    EXPECT_LT(warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH) + warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH),
              healthA + healthB)
        << "the blast hurt the area";
}

} // namespace
