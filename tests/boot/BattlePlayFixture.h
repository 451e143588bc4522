#pragma once

// A battle played as a player plays it: the game's content read again from the test's copy with
// the units' behaviour trees, as the launcher reads it, and the waiting, reading, aiming, walking
// and ending of turns a road test of a battle needs, all through clicks at screen places.

#include "ExplorationRoadFixture.h"

#include "ai/AiTypes.h"
#include "blackbox/Timeline.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/EntityContent.h"
#include "entities/EntityLife.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchBattleConstraints.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/Selectable.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/battle/UISkills.h"
#include "platform/ui/Graphic.h"
#include "ui/battle/UITurn.h"
#include "ui/mission/UIBattleDefeat.h"
#include "ui/mission/UIBattleDeploy.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "ui/StoryManager.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIBattleVictory.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Cindral::Boot::MenuTests {

class BattlePlayFixture : public ExplorationRoadTest {
protected:
    using BattleManager = Dungeon::Battle::BattleManager;
    using BlackboxManager = Dungeon::Blackbox::BlackboxManager;

    // The game goes first: nothing of it may outlive the content it was made from.
    ~BattlePlayFixture() override
    {
        app.reset();
        Dungeon::Battle::BattleManager::battleData.reset();
        Dungeon::Entities::NodeControllableData::SetBehaviourTrees({});
        if (registry) {
            Dungeon::Entities::EntityContent::Unregister(*registry);
            ContentRegistry::SetCurrent(&content.registry);
        }
    }

    // The test's copy of the content read again with the behaviour trees its unit profiles name,
    // and made the current one, as the launcher does before the game starts. Content written
    // after this is not seen.
    void ReadTheContentWithItsTrees()
    {
        Dungeon::AI::AiTypes::Register(nodes, kinds);
        Dungeon::Entities::NodeControllableData::SetBehaviourTrees(
            Dungeon::Entities::NodeControllableData::ContentBehaviourTrees(Content(), nodes, kinds));
        registry = std::make_unique<ContentRegistry>(types);
        GameContent::RegisterAssets(*registry);
        registry->Load(Content());
        ContentRegistry::SetCurrent(registry.get());
    }
    // The shipped room loaded alone, as `cindral --open-scene` loads it: the developer switches
    // set, the content read with its trees, the mouse as the device.
    void OpenTheRoom(const std::string& room)
    {
        Dungeon::UI::ControllerManager::SetOverrideControllerType(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        ReadTheContentWithItsTrees();
        app = std::make_unique<Application>(Content());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
        GameConfig::DEVELOPER_RUN = true;
        std::string error;
        ASSERT_NE(app->Scenes().LoadScene(room, LoadSceneMode::Single, &error), nullptr) << error;
    }
    // An asset of the content the game runs on.
    template <class T>
    std::shared_ptr<T> Named(std::string_view name) const
    {
        return registry ? registry->FindByName<T>(name) : content.Named<T>(name);
    }

    // Ticks until the deployment is up, as a player waits for it: the launch's introductions of
    // the room's enemy kinds, which come before it, read on. The frames taken, or -1.
    int TickUntilTheDeployment(int frames = 1800)
    {
        return TickUntil([&] {
            ReadOnAnIntroduction();
            return Deployment() != nullptr && !LoadingShown() && !Dungeon::UI::StoryManager::isDisplayed;
        }, frames);
    }
    // Deployment by clicks (the commander to a marked cell), Start battle and the start
    // tutorials read: the commander holds the control of its first turn.
    Dungeon::Entities::INodePlayable* PlayToTheCommandersTurn(const std::string& room = "Sethnar_Fight_01")
    {
        OpenTheRoom(room);
        if (HasFatalFailure()) return nullptr;
        EXPECT_GE(TickUntilTheDeployment(), 0) << log.Text();
        ReadPopupsFor(4.0f);
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
        if (!bar || bar->GetEntries().empty()) {
            ADD_FAILURE() << "no deployment bar";
            return nullptr;
        }
        Dungeon::UI::UIBattleDeployNodeButton* entry = bar->GetEntries().front();
        Dungeon::Entities::INodePlayable* commander = entry->Unit();
        ClickOn(entry->GetGameObject());
        Tick(30);
        ClickOn(bar->StartButton()->GetGameObject());
        EXPECT_GE(TickUntil([&] {
            ReadAnyPopup();
            return PlayerControl() != nullptr && !PopupShown() && BlackboxManager::GetTimeline()->IsEmpty();
        }, 1800), 0) << "the commander never got the control";
        ReadPopupsFor(5.0f);
        if (PlayerControl() == nullptr) {
            ADD_FAILURE() << "no player control";
            return nullptr;
        }
        return commander;
    }

    static std::shared_ptr<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe> PlayerControl()
    {
        return std::dynamic_pointer_cast<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe>(BlackboxManager::GetCurrentTask());
    }
    // Where a world point is on the screen, through the battle's main camera.
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Reads the popup when one shows; its text noted. A first meeting's introduction in the
    // mission dialog is read on too, as a player does.
    void ReadAnyPopup()
    {
        Brasswick::Engine::Log::SetEnabled(true);
        ReadOnAnIntroduction();
        if (!PopupShown()) return;
        popups.push_back(PopupText());
        ReadThePopup();
    }
    // The mission dialog's continue clicked while an enemy's introduction holds the battle's
    // input (the dialog's other lines, a lord's taunts, are left to the road that reads them).
    void ReadOnAnIntroduction()
    {
        if (!Dungeon::UI::StoryManager::isDisplayed) return;
        const auto contexts = Brasswick::Input::InputManager::GetAllContexts();
        const bool held = contexts.size() >= 2 && dynamic_cast<Brasswick::Input::InputContextNone*>(contexts[0]) &&
                          dynamic_cast<Brasswick::Input::InputContextNone*>(contexts[1]);
        auto* dialog = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIDungeonDialogStoryManager>();
        if (!held || !dialog || !dialog->btnContinue || !dialog->btnContinue->GetGameObject()->ActiveInHierarchy()) return;
        if (++introductionFrames < 15) return;
        introductionFrames = 0;
        ClickOn(dialog->btnContinue->GetGameObject());
    }
    int introductionFrames = 0;
    void ReadPopupsFor(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            Tick();
            ReadAnyPopup();
        }
    }

    static std::shared_ptr<Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare> MoveAiming()
    {
        return BlackboxManager::GetSubTask<Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare>(false);
    }
    // The unit whose turn it is, or none between turns.
    static Dungeon::Entities::INodeControllable* TurnUnit()
    {
        auto* turns = BattleManager::turnManager;
        const auto current = turns ? std::dynamic_pointer_cast<Dungeon::Battle::TurnEntityControllable>(turns->GetCurrentTurnEntity()) : nullptr;
        return current ? current->NodeControllable() : nullptr;
    }
    static std::string NameOf(Dungeon::Entities::INode* unit)
    {
        const auto* node = unit ? unit->Get() : nullptr;
        return node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("?");
    }
    static bool BattleOver()
    {
        const auto& record = BattleManager::battleData;
        return record && record->state != BattleManager::STATE::IN_PROGRESS;
    }
    // The player's unit holds the control, its bars and buttons listening, no skill up but the
    // move aiming (itself absent when the side has no point left to walk with), nothing playing.
    static bool PlayerReady()
    {
        if (PlayerControl() == nullptr || BlackboxManager::GetSubTask<Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false) == nullptr ||
            !BlackboxManager::GetTimeline()->IsEmpty()) {
            return false;
        }
        const auto* skills = BlackboxManager::GetSubTasks(Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
        return !skills || std::all_of(skills->begin(), skills->end(), [](const auto& sub) {
            return std::dynamic_pointer_cast<Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare>(sub) != nullptr;
        });
    }
    static bool VictoryBannerShown()
    {
        auto* banner = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleVictory>();
        return banner && banner->IsShown();
    }
    // The enemy's banner of the turn bar, faded in.
    static bool EnemyBannerShown()
    {
        auto* banner = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UITurn>();
        const Brasswick::Engine::Graphic* background = banner ? banner->Part(Dungeon::UI::UITurn::BG_VEXIL) : nullptr;
        return background && background->GetGameObject()->ActiveInHierarchy() && background->Alpha() >= 0.99f;
    }
    static bool DefeatShown()
    {
        auto* panel = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDefeat>();
        return panel && panel->IsShown();
    }
    static int Health(Dungeon::Entities::INodeDestroyable* unit)
    {
        Dungeon::Entities::EntityLife* life = unit ? unit->GetLife() : nullptr;
        return life ? life->Get(Dungeon::Entities::EntityLife::TYPE::HEALTH) : 0;
    }
    // Ticks until the player has a choice to make or the battle is over, as a player waits:
    // popups read, the awakening panel clicked away, each unit taking a turn noted with its
    // initiative.
    // With `orEnemyBanner`, it stops as well once the enemy's banner is up in full.
    bool PlayUntilThePlayersChoice(int frames = 3600, bool orEnemyBanner = false)
    {
        const int took = TickUntil([&] {
            if (orEnemyBanner && EnemyBannerShown()) return true;
            ReadAnyPopup();
            if (Dungeon::Entities::INodeControllable* unit = TurnUnit()) {
                const std::string name = NameOf(unit);
                if (turnsTaken.empty() || turnsTaken.back().name != name) {
                    const auto& entry = BattleManager::turnManager->GetCurrentTurnEntity();
                    turnsTaken.push_back({name, entry->GetInitiative(entry->GetNbExecution()), BattleManager::turnManager->GetTurnNumber(), entry->IsDelayed()});
                }
            }
            if (GameObject* proceed = OfferedContinue()) ClickOn(proceed);
            return BattleOver() || (!PopupShown() && (PlayerReady() || Deployment() != nullptr));
        }, frames);
        return took >= 0;
    }
    // The single-target attack aiming among the skill sub-tasks (a weapon's own aiming included).
    static std::shared_ptr<Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare> Aiming()
    {
        const auto* aimings = BlackboxManager::GetSubTasks(Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
        if (!aimings) return nullptr;
        for (const auto& sub : *aimings) {
            if (auto aiming = std::dynamic_pointer_cast<Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare>(sub)) return aiming;
        }
        return nullptr;
    }
    // The health range the skill's first value deals (its rule's own type checked by the caller).
    static std::optional<Brasswick::Utils::ValueRangeInt> DamageOf(const Dungeon::Data::ISkill& skill)
    {
        const auto asset = skill.GetRefSkill();
        if (!asset || !asset->target || asset->target->targetInfos.empty() || !asset->target->targetInfos.front()) return std::nullopt;
        const auto& values = asset->target->targetInfos.front()->values;
        if (values.empty() || !values.front()) return std::nullopt;
        return values.front()->value;
    }
    struct Strike {
        std::string attacker, skill, target;
        int healthBefore = 0, healthLost = 0;
        Brasswick::Utils::ValueRangeInt range;
    };
    // The first attack skill of the bar with an enemy in its reach: its button clicked, the
    // enemy clicked at its screen place, the attack validated. False when no skill reaches one;
    // a skill put up without a target is put down again by a second click on its button.
    bool AttackAnEnemy()
    {
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UISkills>();
        if (!bar) return false;
        Dungeon::Entities::INodeControllable* attacker = TurnUnit();
        for (Dungeon::UI::IBtnEquipment* button : bar->GetBtnEquipmentsSkills()) {
            Dungeon::Data::ISkill* skill = button ? button->GetSkill() : nullptr;
            const auto* tags = skill ? skill->GetBehaviourTag() : nullptr;
            if (!skill || (tags && tags->Has(Dungeon::Data::SkillBehaviourTag::TAG::MOVE))) continue;
            // Only the attacks: the abilities beside them on the bar (a blessing, a taunt) are
            // not what beats the enemy.
            const auto* kinds = skill->GetBehaviourType();
            if (kinds && !kinds->Is(Dungeon::Data::SkillBehaviourType::TYPE::ATTACK_MELEE) &&
                !kinds->Is(Dungeon::Data::SkillBehaviourType::TYPE::ATTACK_RANGE)) {
                continue;
            }
            if (!button->GetGameObject()->ActiveInHierarchy()) continue;
            ClickOn(button->GetGameObject());
            Tick(15);
            auto aiming = Aiming();
            if (!aiming) {
                PutTheSkillDown(button);
                continue;
            }
            Dungeon::Entities::INodeDestroyable* target = nullptr;
            for (const auto& [candidate, info] : aiming->GetCachedTargetInfos()) {
                // A unit before a map object in reach (a cognition pylon): the pylon is no enemy
                // the battle asks to beat.
                const bool unit = dynamic_cast<Dungeon::Entities::INodeControllable*>(candidate) != nullptr;
                if (candidate && Health(candidate) > 0 && (!target || unit)) target = candidate;
            }
            auto* touch = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBtnTouch>();
            if (target) {
                ClickAt(ScreenOf(target->GetCenterPosition()));
                Tick(10);
            }
            if (!target || !touch || !touch->IsValidateShown()) {
                PutTheSkillDown(button);
                continue;
            }
            // The unit the click picked: where two stand one behind the other on screen, the one
            // in front takes the click, and it is that one the blow lands on.
            if (const auto& picked = aiming->GetTargetDestroyableInfo(); picked && picked->GetTarget()) target = picked->GetTarget();
            Strike strike{NameOf(attacker), skill->GetRefSkill() ? skill->GetRefSkill()->name : std::string("?"), NameOf(target),
                          Health(target), 0, DamageOf(*skill).value_or(Brasswick::Utils::ValueRangeInt{})};
            if (photographs) Photograph("battle-attack-headless.png");
            ClickOn(Mission("Widgets/TouchButtons/BtnValidate"));
            PlayUntilThePlayersChoice();
            strike.healthLost = strike.healthBefore - Health(target);
            strikes.push_back(strike);
            return true;
        }
        return false;
    }
    // A skill up without a use: a second click on its button puts it down; the touch Cancel
    // when that was not heard. The control is back after either.
    void PutTheSkillDown(Dungeon::UI::IBtnEquipment* button)
    {
        ClickOn(button->GetGameObject());
        if (TickUntil([] { return PlayerReady(); }, 30) >= 0) return;
        ClickOn(Mission("Widgets/TouchButtons/BtnCancel"));
        EXPECT_GE(TickUntil([] { return PlayerReady(); }, 30), 0) << "the skill was put down";
    }
    // A control of the screen (a button of the bar) lies under the point.
    static bool OnAControl(glm::vec2 screen)
    {
        auto* events = Brasswick::Engine::EventSystem::Current();
        if (!events) return false;
        std::vector<Brasswick::Engine::RaycastResult> hits;
        events->RaycastAll(screen, hits);
        return std::any_of(hits.begin(), hits.end(), [](const Brasswick::Engine::RaycastResult& hit) {
            return hit.gameObject && hit.gameObject->GetComponentInParent<Brasswick::Engine::Selectable>() != nullptr;
        });
    }
    // The board's reading order of two cells: by row, then along it.
    static bool BoardOrder(const Dungeon::Grids::GridNode* a, const Dungeon::Grids::GridNode* b)
    {
        const glm::vec3 p = a->Position();
        const glm::vec3 q = b->Position();
        return std::tie(p.z, p.x, p.y) < std::tie(q.z, q.x, q.y);
    }
    // A walk toward the nearest enemy: the reachable cell closest to it, clicked and validated.
    bool WalkTowardTheEnemy()
    {
        auto move = MoveAiming();
        Dungeon::Entities::INodeControllable* unit = TurnUnit();
        const auto enemies = Config::SearchBattleConstraints::GetRemainingEnemies();
        if (!move || !unit || enemies.empty()) return false;
        const glm::vec3 from = unit->GetGridNode()->Position();
        const auto distance = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); };
        Dungeon::Entities::INodeControllable* nearest = enemies.front();
        for (auto* enemy : enemies) {
            if (distance(enemy->GetGridNode()->Position(), from) < distance(nearest->GetGridNode()->Position(), from)) nearest = enemy;
        }
        const glm::vec3 goal = nearest->GetGridNode()->Position();
        // The reachable set's own order follows the cells' addresses: the nearest first, and
        // among cells as near, the one a player reads first along the board's rows.
        std::vector<Dungeon::Grids::GridNode*> cells(move->baseWalkableNodes.begin(), move->baseWalkableNodes.end());
        std::sort(cells.begin(), cells.end(), [&](auto* a, auto* b) {
            const float da = distance(a->Position(), goal);
            const float db = distance(b->Position(), goal);
            if (da != db) return da < db;
            return BoardOrder(a, b);
        });
        for (Dungeon::Grids::GridNode* cell : cells) {
            const glm::vec2 screen = ScreenOf(cell->Position());
            if (screen.x < 60.0f || screen.x > 1220.0f || screen.y < 150.0f || screen.y > 560.0f) continue;
            // A click there would press the control drawn over the cell (a skill of the bar).
            if (OnAControl(screen)) continue;
            ClickAt(screen);
            Tick(10);
            // A tutorial the selection brings up is read first: a click on Validate under it
            // would go to the popup, and the walk would never start.
            if (PopupShown()) {
                ReadAnyPopup();
                TickUntil([&] { return !PopupShown() && PlayerReady(); }, 120);
                if (move->selectedNode != cell) {
                    ClickAt(screen);
                    Tick(10);
                }
            }
            if (move->selectedNode != cell || !move->hasMoveSelected) continue;
            ClickOn(Mission("Widgets/TouchButtons/BtnValidate"));
            PlayUntilThePlayersChoice();
            return true;
        }
        return false;
    }
    // The turn's end: the end-turn button when it shows, else the delay button, which stands
    // for the end once the unit has acted.
    void EndTheTurn()
    {
        Brasswick::Engine::GameObject* shown = nullptr;
        for (auto* button : Brasswick::Engine::GameObject::FindObjectsOfType<Dungeon::UI::UIBtnEndTurn>()) {
            if (button->GetGameObject()->ActiveInHierarchy()) shown = button->GetGameObject();
        }
        for (auto* button : Brasswick::Engine::GameObject::FindObjectsOfType<Dungeon::UI::UIBtnDelay>()) {
            if (!shown && button->GetGameObject()->ActiveInHierarchy()) shown = button->GetGameObject();
        }
        ASSERT_NE(shown, nullptr) << "a button ends the turn";
        Dungeon::Entities::INodeControllable* unit = TurnUnit();
        ClickOn(shown);
        ASSERT_GE(TickUntil([&] { return !PlayerReady() || TurnUnit() != unit; }, 60), 0)
            << "the click on " << shown->Name() << " did not end " << NameOf(unit) << "'s turn";
    }
    // A new full turn's call for reinforcements answered with Start battle, as a player does:
    // its tutorial read and its bar up first (a press before the bar shows reaches nothing); the
    // call is over once the battle goes on.
    void AnswerTheReinforcementsCall()
    {
        ReadPopupsFor(2.0f);
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
        ASSERT_NE(bar, nullptr) << "the reinforcements' bar";
        if (fieldReserves) FieldTheOfferedTroops(*bar);
        ClickOn(bar->StartButton()->GetGameObject());
        ASSERT_GE(TickUntil([&] {
            ReadAnyPopup();
            return Deployment() == nullptr || BattleOver();
        }, 600), 0) << "Start battle did not answer the reinforcements' call; " << BlackboxManager::LogTasks();
    }
    // Each troop the bar offers put on the free marked cell a player reads first: its portrait
    // clicked, then the cell.
    void FieldTheOfferedTroops(Dungeon::UI::UIBattleDeploy& bar)
    {
        for (Dungeon::UI::UIBattleDeployNodeButton* entry : bar.GetEntries()) {
            auto deployment = Deployment();
            if (!deployment || !entry->GetGameObject()->ActiveInHierarchy()) continue;
            ClickOn(entry->GetGameObject());
            Tick(30);
            Dungeon::Grids::GridNode* free = nullptr;
            for (Dungeon::Grids::GridNode* cell : deployment->GetAvailableGridNodes()) {
                if (cell && cell->Walkable() && (!free || BoardOrder(cell, free))) free = cell;
            }
            if (!free) continue;
            ClickAt(ScreenOf(free->Position()));
            Tick(60);
            ReadAnyPopup();
        }
    }
    // The battle played from the first player's turn to its end: each turn attacks an enemy in
    // reach, or walks toward the nearest and then attacks if it can, and ends the turn (without
    // `fight`, every turn is only ended); a new full turn's call for reinforcements is answered
    // with Start battle.
    void PlayTheBattle(bool fight = true)
    {
        for (int turn = 0; turn < 80 && !BattleOver(); ++turn) {
            if (Deployment() != nullptr) {
                AnswerTheReinforcementsCall();
                if (HasFatalFailure()) return;
                ASSERT_TRUE(PlayUntilThePlayersChoice()) << "after the reinforcements' call";
                continue;
            }
            ASSERT_TRUE(PlayerReady()) << "turn " << turn << ": " << BlackboxManager::LogTasks();
            if (fight && !AttackAnEnemy() && !BattleOver() && WalkTowardTheEnemy() && !BattleOver()) AttackAnEnemy();
            if (BattleOver()) break;
            if (PlayerReady()) EndTheTurn();
            if (HasFatalFailure()) return;
            // The enemy's turn as the player waits it out, its banner up.
            if (photographs && enemyTurnPhoto && !BattleOver()) {
                ASSERT_TRUE(PlayUntilThePlayersChoice(3600, true)) << "turn " << turn << ": " << BlackboxManager::LogTasks();
                if (EnemyBannerShown()) {
                    Photograph(enemyTurnPhoto);
                    enemyTurnPhoto = nullptr;
                }
            }
            ASSERT_TRUE(PlayUntilThePlayersChoice()) << "turn " << turn << ": the battle waits on nothing; "
                                                     << BlackboxManager::LogTasks() << "\nsteps: " << BlackboxManager::GetTimeline()->LogSteps()
                                                     << "\nlog: " << log.Text();
        }
        // What went on, for the message when it never ends.
        std::string story;
        for (const Turn& taken : turnsTaken) story += " " + taken.name + "@" + std::to_string(taken.fullTurn);
        for (const Strike& strike : strikes) story += "\n" + strike.attacker + " " + strike.skill + " on " + strike.target + ": -" + std::to_string(strike.healthLost);
        ASSERT_TRUE(BattleOver()) << "the battle still goes on after 80 turns; turns:" << story << "\n" << BlackboxManager::LogTasks();
    }

    struct Turn {
        std::string name;
        int initiative = 0;
        int fullTurn = 0;
        // Taken from a delayed entry: it comes after every turn that was not put off.
        bool delayed = false;
    };
    std::vector<Turn> turnsTaken;
    std::vector<Strike> strikes;
    std::vector<std::string> popups;
    // A call for reinforcements fields the troops it offers before Start battle.
    bool fieldReserves = false;
    // The play's pictures are taken (by the fight room's own road only).
    bool photographs = false;
    // Taken at the first enemy banner of the play, when set.
    const char* enemyTurnPhoto = nullptr;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    TypeRegistry types;
    std::unique_ptr<ContentRegistry> registry;
};

} // namespace Cindral::Boot::MenuTests
