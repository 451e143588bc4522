#include "BattleRoadFixture.h"

#include "entities/IAreaTrigger.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "tasks/battle/ActionNodePlayerRaggantsTargetSet.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteCurrent.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/interactive/TaskNodeMiteInit.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchActive.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"

#include <memory>
#include <string>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableLumivellVision;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;

// The shipped battle with the enemy's special units beside the two warriors: a sniper on (10, 11)
// watching down column 10 towards Aldren's rows, two skin-wearers hunting Aldren and a swarm of
// its full four members, all of the shipped content and put in play as a battle's units are.
class SpecialEnemiesRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{8, 6}, {5, 5}, {12, 17}, {15, 17}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        sniper = Enlist(dynamic_cast<E::NodeVexilSorveth*>(units.Spawn<E::VexilSorveth>(
            *app, content.Named<E::VexilSorvethDataBase>("VexilSorveth_Default"), "Sniper", At({10, 11}), vexil)));
        ASSERT_NE(sniper, nullptr);
        // As the battle's launch sets its units up: the rifle comes from the sniper's item.
        ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskNodeInit>(sniper)));
        const auto raggant = content.Named<E::VexilRaggantDataBase>("Vexil Raggant");
        for (const auto& [name, cell] : {std::pair<const char*, Cell>{"Skin-wearer A", {7, 12}}, {"Skin-wearer B", {13, 12}}}) {
            auto* unit = Enlist(dynamic_cast<E::NodeVexilRaggant*>(units.Spawn<E::VexilRaggant>(*app, raggant, name, At(cell), vexil)));
            ASSERT_NE(unit, nullptr) << name;
            skinWearers.push_back(unit);
        }
        swarm = Swarm({14, 8});
        ASSERT_NE(swarm, nullptr);
    }

    // The shipped swarm of four members, placed, in play and brought in as a battle's start does.
    E::NodeMites* Swarm(Cell cell)
    {
        auto entity = std::make_shared<E::VexilMite>();
        entity->RefData(content.Named<E::VexilMiteDataBase>("Vexil Mite"));
        entity->number = 4;
        auto routine = static_cast<E::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.Keep(entity);
        E::NodeMites* made = entity->GetNodeComponent();
        if (!made) return nullptr;
        Brasswick::Engine::GameObject* object = made->GetGameObject();
        object->SetName("Swarm");
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        ContentUnits::Place(*made, At(cell));
        made->SetPlayer(vexil);
        object->SetActive(true);
        app->Tick();
        Enlist(made);
        if (!RunToEnd(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeMiteInit>(made))) return nullptr;
        return made;
    }

    E::NodePlayer* SideOf(const std::shared_ptr<E::Player>& asset) const
    {
        for (auto* side : DungeonManager::players) {
            if (side->GetNodePlayerData()->player == asset) return side;
        }
        return nullptr;
    }
    static bool ControlWaits()
    {
        const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
        const auto* timeline = BlackboxManager::GetTimeline();
        return button && timeline && timeline->IsEmpty();
    }
    bool AldrensControl()
    {
        return TickUntil([&] {
            const auto* entry = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetCurrentTurnEntity().get());
            return ControlWaits() && entry && entry->NodeControllable() == aldren;
        });
    }

    E::NodeVexilSorveth* sniper = nullptr;
    std::vector<E::NodeVexilRaggant*> skinWearers;
    E::NodeMites* swarm = nullptr;
};

// What is tested: the special enemies as a player meets them in the shipped battle.
// Actions: the sniper starts its overwatch towards Aldren's rows, the skin-wearers' side takes
// Aldren as their target; the loop runs to Aldren's control; the cursor rests on a cell past the
// watched column; photograph; then the data-net key is held; photograph again.
// Expected: a watched zone along column 10, the move preview's path through it drawing one shot
// line from the sniper, both skin-wearers' markers playing on Aldren, the swarm's four members in
// their slots; with the data-net open each skin-wearer's attack line shows.
TEST_F(SpecialEnemiesRoadTest, TheSniperTheSkinWearersAndAFullSwarmShowInTheMovePreviewAndTheDataNet)
{
    ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeVexilSorvethOverwatchActive>(
        sniper, At({10, 3})->Position())));
    E::IAreaTrigger* zone = sniper->GetOverwatchArea();
    ASSERT_NE(zone, nullptr);
    bool watchesRowSix = false;
    for (auto* cell : zone->GetGridNodes()) watchesRowSix |= cell == At({10, 6});
    EXPECT_TRUE(watchesRowSix) << "the zone runs down column 10";
    ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(
        std::make_shared<Cindral::Dungeon::Battle::Actions::ActionNodePlayerRaggantsTargetSet>(SideOf(cindral), aldren))));
    EXPECT_EQ(swarm->GetPositions().size(), 4u) << "a full swarm";

    StartLoop();
    ASSERT_TRUE(AldrensControl());
    for (E::NodeVexilRaggant* unit : skinWearers) {
        SCOPED_TRACE(unit->GetName());
        EXPECT_EQ(unit->GetTarget(), aldren);
        EXPECT_GE(unit->GetVfxDirection()->PlayCount(), 1) << "the marker plays on the target";
    }

    const auto aim = BlackboxManager::GetSubTask<TaskINodeSkillableSkillMovePrepare>(false);
    ASSERT_NE(aim, nullptr) << "the move preview is up at the unit's control";
    ASSERT_EQ(aim->sorvethTargets.size(), 1u) << "the sniper on overwatch is in the preview";
    aim->OnHovered(At({11, 6}));
    Tick(3);
    ASSERT_TRUE(aim->pathHover.has_value());
    EXPECT_EQ(aim->vfxSorvethAttackLines.size(), 1u) << "one shot line where the path enters the zone";
    Capture("special-enemies.png");

    auto* overlayKey = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlUnit,
                                                           Cindral::Dungeon::UI::InputInterpreterToogleLumivell>();
    ASSERT_NE(overlayKey, nullptr);
    overlayKey->OnDown.Invoke();
    Tick(20);
    const auto overlay = BlackboxManager::GetSubTask<TaskINodeSkillableLumivellVision>(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown());
    for (E::NodeVexilRaggant* unit : skinWearers) {
        SCOPED_TRACE(unit->GetName());
        EXPECT_TRUE(unit->GetVfxTarget()->IsShown()) << "the attack line shows in the data-net";
    }
    Capture("special-enemies-data-net.png");
}

} // namespace
