/*
 * Checks the game's context definitions against one hand-written table. A row gives a context's
 * name, legend skin, filled legend slots and a one-line wording of its behaviours. The first test
 * sets the rows' contexts one by one, turns the built behaviours into the same wording and
 * compares that, the skin and the eight slots with the row. The shortcut test reads the same
 * wording back to find which shoulder button should lead to which screen, so the describing
 * helpers, the table and that test share one vocabulary. The remaining test switches between two
 * aiming contexts and watches a legend line disappear.
 */
#include "ui/contexts/ContextsFixture.h"

#include "platform/ui/Label.h"
#include "ui/contexts/ContextsContent.h"
#include "ui/contexts/GameContextBehaviourCameraDisableMoveGamepad.h"
#include "ui/contexts/GameContextBehaviourCameraShowGamepadCursor.h"
#include "ui/contexts/GameContextBehaviourControllerHelperOpen.h"
#include "ui/contexts/GameContextBehaviourEventPickFirstOption.h"
#include "ui/contexts/GameContextBehaviourFmodSetTempMasterVolume.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateMusicVolume.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateSfxVolume.h"
#include "ui/contexts/GameContextBehaviourGoToStarholdCohort.h"
#include "ui/contexts/GameContextBehaviourGoToStarholdMission.h"
#include "ui/contexts/GameContextBehaviourGoToStarholdTech.h"
#include "ui/contexts/GameContextBehaviourSelectFirstSelectable.h"
#include "ui/contexts/GameContextBehaviourSelectableSave.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

namespace Cindral::Contexts::Testing {
namespace {

using Behaviour = Brasswick::GameSystems::Contexts::GameContextBehaviour;

// Gives the two shoulder buttons the spelling used in the table. A different mapping becomes its
// number, for example "mapping 7", which matches no row, so a failed comparison shows which value
// was really set.
std::string MappingName(Dungeon::UI::ControllerManager::CONTROLLER_MAPPING mapping)
{
    using MAPPING = Dungeon::UI::ControllerManager::CONTROLLER_MAPPING;
    if (mapping == MAPPING::LEFT_SHOULDER_1) return "LEFT_SHOULDER_1";
    if (mapping == MAPPING::RIGHT_SHOULDER_1) return "RIGHT_SHOULDER_1";
    return "mapping " + std::to_string(static_cast<int>(mapping));
}

// One behaviour as the catalogue words it, with its arguments.
std::string Describe(Behaviour* behaviour)
{
    // The type is found by trying one dynamic_cast after another, and the first that succeeds
    // decides the word. Types with arguments keep the cast pointer so that their fields can be
    // appended after the word.
    std::ostringstream out;
    if (dynamic_cast<GameContextBehaviourControllerHelperOpen*>(behaviour)) out << "legend";
    else if (dynamic_cast<GameContextBehaviourSelectableSave*>(behaviour)) out << "focus";
    else if (dynamic_cast<GameContextBehaviourSelectFirstSelectable*>(behaviour)) out << "first";
    else if (dynamic_cast<GameContextBehaviourEventPickFirstOption*>(behaviour)) out << "event";
    else if (dynamic_cast<GameContextBehaviourCameraDisableMoveGamepad*>(behaviour)) out << "stick";
    else if (auto* cursor = dynamic_cast<GameContextBehaviourCameraShowGamepadCursor*>(behaviour)) {
        using STATE = GameContextBehaviourCameraShowGamepadCursor::STATE;
        // A state other than MOVE or ATTACK is worded as NONE, so the text does not tell further
        // states apart.
        out << "cursor " << (cursor->state == STATE::MOVE ? "MOVE" : cursor->state == STATE::ATTACK ? "ATTACK" : "NONE");
    } else if (auto* master = dynamic_cast<GameContextBehaviourFmodSetTempMasterVolume*>(behaviour)) {
        // The number is streamed with default formatting: a volume of 1.0 reads "1" and 0.28 reads
        // "0.28". Rows must use that short form, since the comparison is on text.
        out << "master " << master->value;
    } else if (auto* music = dynamic_cast<GameContextBehaviourFmodUpdateMusicVolume*>(behaviour)) {
        out << "music " << music->percent;
    } else if (auto* sfx = dynamic_cast<GameContextBehaviourFmodUpdateSfxVolume*>(behaviour)) {
        out << "effects " << sfx->percent;
    } else if (auto* mission = dynamic_cast<GameContextBehaviourGoToStarholdMission*>(behaviour)) {
        // The words "mission", "squad" and "shop" followed by a shoulder name are also searched
        // for by the shortcut test. Rewording one here means changing the table rows and that
        // test's list of screens as well.
        out << "mission " << MappingName(mission->mapping);
    } else if (auto* squad = dynamic_cast<GameContextBehaviourGoToStarholdCohort*>(behaviour)) {
        out << "squad " << MappingName(squad->mapping);
    } else if (auto* shop = dynamic_cast<GameContextBehaviourGoToStarholdTech*>(behaviour)) {
        out << "shop " << MappingName(shop->mapping);
    } else {
        // Reached by a type that has no branch above, and by a null pointer, because dynamic_cast
        // on null yields null. No row contains "?", so either case fails the comparison. A new
        // behaviour type needs its own branch before a row can name it.
        out << "?";
    }
    return out.str();
}

// One expected legend entry. A slot number that has no entry in its row is expected to be empty.
struct Slot {
    // Counted from 1. The catalogue test walks slots 1 to 8 and takes the first entry with a
    // matching number, so a number outside that range or a second entry for the same slot would go
    // unchecked.
    int slot;
    // Localisation key, not the displayed text; the test translates it to English before
    // comparing. An empty key is treated like a slot that is not listed.
    const char* term;
    // May be NONE while the slot still has text, as in slots 6 and 8 of
    // GameContextBattleControlMe.
    Dungeon::UI::ControllerHelper::GLOBAL_ACTION glyph;
};

// Expected state of one context when it is the only one set.
struct Row {
    const char* context;
    int skin; // 0: no legend
    std::vector<Slot> slots;
    // The words from Describe joined with "; ", in built order. Order and repeats count:
    // GameContextStarholdCohortCustomize has "focus" twice, second and last. An empty string means
    // that no behaviour is expected.
    const char* behaviours;
};

using Glyph = Dungeon::UI::ControllerHelper::GLOBAL_ACTION;

// The 35 hub and menu contexts, then the 27 mission contexts, as the game's screens expect them.
const std::vector<Row>& Rows()
{
    // Built on the first call and then shared by the tests that read it. The strings are literals,
    // so the pointers kept in the rows stay valid for the whole run.
    static const std::vector<Row> rows{
        {"GameContextStarholdMission", 1, {{5, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "legend; first; focus; shop LEFT_SHOULDER_1; squad RIGHT_SHOULDER_1"},
        {"GameContextStarholdCampaign", 1, {{1, "UI/BtnClose", Glyph::G_CANCEL}}, "legend; shop LEFT_SHOULDER_1; squad RIGHT_SHOULDER_1"},
        {"GameContextStarholdMissionSelect", 1, {{1, "HUB/Mission_Preview_Go", Glyph::G_ACTION_TOP_ROW_1}, {3, "UI/BtnClose", Glyph::G_CANCEL}}, "legend; shop LEFT_SHOULDER_1; squad RIGHT_SHOULDER_1"},
        {"GameContextStarholdMissionDeployment", 1, {{1, "DlcSchismar/ActionDeploy", Glyph::G_ACTION_TOP_ROW_1}, {2, "UI/BtnClose", Glyph::G_CANCEL}, {6, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "legend; shop LEFT_SHOULDER_1; squad RIGHT_SHOULDER_1; focus"},
        {"GameContextStarholdMissionDeploymentSelectCanticle", 1, {{2, "UI/BtnClose", Glyph::G_CANCEL}, {6, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "legend; shop LEFT_SHOULDER_1; squad RIGHT_SHOULDER_1"},
        {"GameContextStarholdMissionReward", 1, {}, "legend"},
        {"GameContextStarholdMissionCanticleUnlock", 1, {{1, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}}, "legend"},
        {"GameContextStarholdPermadeath", 1, {{1, "UI/BtnValidate", Glyph::G_SUBMIT}}, "legend"},
        {"GameContextStarholdPauseMenu", 1, {}, "legend"},
        {"GameContextStarholdCohort", 1, {{5, "DlcSchismar/BtnColorScheme", Glyph::G_ACTION_TOP_ROW_1}}, "legend; focus; mission LEFT_SHOULDER_1; shop RIGHT_SHOULDER_1"},
        {"GameContextStarholdCohortColor", 1, {{6, "UI/BtnClose", Glyph::G_CANCEL}}, "legend; mission LEFT_SHOULDER_1; shop RIGHT_SHOULDER_1; focus"},
        {"GameContextStarholdCohortColorCustom", 0, {}, ""},
        {"GameContextStarholdCohortCustomize", 1, {{4, "DlcSchismar/ActionGoToDisciplineMenu", Glyph::G_ACTION_TOP_ROW_1}, {5, "DlcSchismar/BtnPrevForgewright", Glyph::G_LEFT_SHOULDER_2}, {6, "DlcSchismar/BtnNextForgewright", Glyph::G_RIGHT_SHOULDER_2}}, "legend; focus; mission LEFT_SHOULDER_1; shop RIGHT_SHOULDER_1; focus"},
        {"GameContextStarholdCohortCustomizeDiscipline", 1, {{5, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}, {6, "UI/BtnClose", Glyph::G_CANCEL}}, "legend; focus; mission LEFT_SHOULDER_1; shop RIGHT_SHOULDER_1; focus"},
        {"GameContextStarholdCohortCustomizeDisciplineEquipment", 1, {{5, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}, {6, "UI/BtnClose", Glyph::G_CANCEL}}, "legend; mission LEFT_SHOULDER_1; shop RIGHT_SHOULDER_1"},
        {"GameContextStarholdCohortCustomizeDisciplineUnlock", 1, {{5, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}, {6, "UI/BtnClose", Glyph::G_CANCEL}}, "legend; mission LEFT_SHOULDER_1; shop RIGHT_SHOULDER_1"},
        {"GameContextStarholdCohortCustomizeSkill", 0, {}, "mission LEFT_SHOULDER_1; shop RIGHT_SHOULDER_1"},
        {"GameContextStarholdTech", 1, {}, "legend; focus; squad LEFT_SHOULDER_1; mission RIGHT_SHOULDER_1"},
        {"GameContextMainMenu", 0, {}, "focus"},
        {"GameContextMainMenuNewGame", 1, {{2, "UI/BtnClose", Glyph::G_CANCEL}, {3, "Game/MainMenuNewGame", Glyph::G_ACTION_TOP_ROW_2}, {4, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "focus; legend"},
        {"GameContextMainMenuNewGameExtraSettings", 1, {{2, "DlcSchismar/Game_Difficulty_Settings_Validate", Glyph::G_CANCEL}, {3, "DlcSchismar/Game_Difficulty_Settings_Reset", Glyph::G_ACTION_TOP_ROW_1}, {4, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "focus; legend"},
        {"GameContextDifficultySettings", 1, {{2, "DlcSchismar/Game_Difficulty_Settings_Validate", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "focus; legend"},
        {"GameContextLoadGame", 1, {}, "legend; focus"},
        {"GameContextSaveGame", 1, {}, "legend; focus"},
        {"GameContextSaveInProgress", 0, {}, ""},
        {"GameContextSettings", 1, {{7, "DlcSchismar/ActionConfirm", Glyph::G_ACTION_TOP_ROW_1}, {8, "UI/BtnClose", Glyph::G_CANCEL}}, "legend"},
        {"GameContextMainMenuArtbook", 1, {{1, "Switch/Action_MovePage", Glyph::G_LEFT_STICK}, {2, "Switch/Action_ZoomPage", Glyph::G_RIGHT_STICK}, {3, "Switch/Action_PrevPage", Glyph::G_LEFT_SHOULDER_1}, {4, "Switch/Action_NextPage", Glyph::G_RIGHT_SHOULDER_1}}, "legend; focus"},
        {"GameContextMainMenuCredits", 1, {{1, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "legend; focus"},
        {"GameContextMainMenuSoundtrack", 1, {{1, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "legend; master 1; effects 1; music 1; focus"},
        {"GameContextInfo", 1, {{1, "UI/BtnValidate", Glyph::G_SUBMIT}}, "legend"},
        {"GameContextWarning", 1, {{1, "UI/BtnValidate", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}}, "legend"},
        {"GameContextSector", 1, {{1, "UI/BtnValidate", Glyph::G_SUBMIT}}, "legend"},
        {"GameContextDialog", 0, {}, "focus; music 0.28"},
        {"GameContextIntro", 0, {}, ""},
        {"GameContextSplashscreen", 0, {}, ""},
        {"GameContextExplorationIdle", 2, {{1, "DlcSchismar/ActionMoveToRoom", Glyph::G_ACTION_TOP_ROW_1}, {6, "DlcSchismar/ActionSelectRoom", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}, {8, "DlcSchismar/ActionMoveGamepadCursor", Glyph::G_LEFT_STICK}}, "legend"},
        {"GameContextExplorationEvent", 2, {{1, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}, {8, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "focus; event; legend"},
        {"GameContextExplorationMissionEnd", 2, {{1, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}}, "legend"},
        {"GameContextExplorationDlcSchismar", 0, {}, ""},
        {"GameContextDungeonPauseMenu", 1, {}, "legend"},
        {"GameContextDungeonAwakening", 2, {{1, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}}, "legend"},
        {"GameContextDungeonCanticlePicker", 2, {{1, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}, {2, "UI/BtnClose", Glyph::G_CANCEL}}, "legend"},
        {"GameContextDungeonTutorial", 0, {}, "focus"},
        {"GameContextBattleDeploy", 2, {{4, "UI/StartBattle", Glyph::G_ACTION_TOP_ROW_1}, {5, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor MOVE"},
        {"GameContextBattleControlMe", 2, {{1, "DlcSchismar/ActionMove", Glyph::G_SUBMIT}, {6, "DlcSchismar/ActionHoldSkillBar", Glyph::NONE}, {7, "DlcSchismar/ActionOpenCanticles", Glyph::G_DPAD}, {8, "DlcSchismar/ActionHoldLumivell", Glyph::NONE}}, "legend; cursor MOVE"},
        {"GameContextBattleControlMeLumivell", 2, {{5, "DlcSchismar/ActionHoldLumivell", Glyph::NONE}}, "legend"},
        {"GameContextBattleControlSkill", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}}, "legend; cursor ATTACK"},
        {"GameContextBattleControlSkillUse", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}}, "legend"},
        {"GameContextBattleSkillAttackSingleTarget", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillAttackSingleTargetChainConeArea", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillAttackConeAreaTargetsPrepare", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillAttackLineThroughtTargets", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "", Glyph::NONE}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillCommandFire", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillMeleeProtocolPrepare", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillOrbdrone", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillStimulateSelectPrepare", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor ATTACK"},
        {"GameContextBattleSkillCleanse", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor MOVE"},
        {"GameContextBattleSkillStudyOfPain", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor MOVE"},
        {"GameContextBattleSkillTallowainHeal", 2, {{1, "DlcSchismar/ActionUseSkill", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}, {4, "DlcSchismar/ActionPrevNextUnit", Glyph::G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1}}, "legend; cursor MOVE"},
        {"GameContextBattleConfirmMove", 2, {{1, "DlcSchismar/ActionConfirm", Glyph::G_SUBMIT}, {2, "UI/BtnCancel", Glyph::G_CANCEL}}, "legend"},
        {"GameContextBattleControlInitiativeBar", 2, {{8, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "legend; stick"},
        {"GameContextBattleSkillBar", 2, {{6, "DlcSchismar/ActionHoldSkillBar", Glyph::NONE}, {8, "DlcSchismar/ActionNavigate", Glyph::G_LEFT_STICK}}, "legend; stick"},
    };
    return rows;
}

using ContextCatalogueTest = ContextsTest;

// What is tested: every definition builds its list, and alone in the main slot under the
// gamepad shows its skin and exactly its slots in English.
// Actions: for each context, set it in MAIN, read the legend and the built list, reset.
// Expected end state: the skin and slots of the row; other slots empty; the behaviours in
// the row's order with their arguments; no error logged.
TEST_F(ContextCatalogueTest, EachContextAloneShowsItsLegendAndBuildsItsBehavioursInOrder)
{
    // Stops the test here if there is no legend, because the slot loop below dereferences it.
    ASSERT_TRUE(legend);
    // Catches a row that is dropped or added. Together with the count of distinct names at the end
    // it also catches a copied row: 62 rows with one name repeated would give only 61 names.
    ASSERT_EQ(Rows().size(), 62u);
    EXPECT_EQ(ContextsContent::CheckDefinitions(content.registry), 0);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    std::set<std::string> names;
    for (const Row& row : Rows()) {
        // Adds the context name to the failures reported in this pass of the loop; without it a
        // mismatch would not say which row it belongs to.
        SCOPED_TRACE(row.context);
        names.insert(row.context);
        // The same name is looked up through two interfaces: one is what the context system
        // accepts, the other exposes the built behaviours. Both must exist, since the catalogue
        // pointer is dereferenced below.
        IGameContext* context = Context(row.context);
        ICatalogueGameContext* catalogue = Catalogue(row.context);
        ASSERT_TRUE(context && catalogue);
        // Listed in the shipped system: its instance is the definition.
        EXPECT_TRUE(std::find_if(GameContextSystem::Instance()->availableContexts.begin(),
                                 GameContextSystem::Instance()->availableContexts.end(), [&](const auto& asset) {
                                     // Compares object identity, so another instance of the same
                                     // context would not count. An entry that is not an
                                     // IGameContext casts to null, which cannot match because the
                                     // context was just asserted to be non-null.
                                     return dynamic_cast<IGameContext*>(asset.get()) == context;
                                 }) != GameContextSystem::Instance()->availableContexts.end());

        // Must come before the reads below, which look at the result of this context being set.
        GameContextSystem::SetContext(context, INDEX::MAIN);
        std::string described;
        for (const auto& behaviour : catalogue->BuiltBehaviours()) {
            // The separator is left out before the first word, so GameContextLoadGame grows from
            // "legend" to "legend; focus". With no behaviours the text stays empty, as the row for
            // GameContextIntro expects.
            described += (described.empty() ? "" : "; ") + Describe(behaviour.get());
        }
        EXPECT_EQ(described, row.behaviours);
        // Only the lengths are compared here; the types themselves are covered by the wording
        // above.
        EXPECT_EQ(catalogue->BuiltBehaviourClasses().size(), catalogue->BuiltBehaviours().size());

        // The manager's open flag and the legend actually shown are checked separately, so they
        // cannot disagree unnoticed. The skin number is compared only when a legend is expected,
        // as 0 in the table stands for none.
        EXPECT_EQ(ControllerManager::ControllerHelperIsOpened(), row.skin != 0);
        EXPECT_EQ(LegendShown(), row.skin != 0);
        if (row.skin != 0) {
            EXPECT_EQ(ShownSkin(), row.skin);
        }
        // Runs for rows without a legend too. Those list no slots, so all eight must then read as
        // empty, which would reveal text left over from an earlier context.
        for (int slot = 1; slot <= 8; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            // Searches by slot number, so the position of an entry within its row does not matter.
            // GameContextStarholdCohort has one entry, and it is for slot 5.
            const auto listed = std::find_if(row.slots.begin(), row.slots.end(),
                                             [slot](const Slot& each) { return each.slot == slot; });
            const auto action = legend->GetAction(slot);
            // The end check has to come first, because the iterator may only be dereferenced when
            // an entry was found.
            if (listed == row.slots.end() || std::string_view(listed->term).empty()) {
                EXPECT_EQ(action.text, "");
                EXPECT_EQ(action.globalAction, Glyph::NONE);
                // Skips the translation checks, which need a listed key.
                continue;
            }
            // Every term has its English text.
            EXPECT_NE(English(listed->term), listed->term);
            // The expected text comes from the key, so rewording a translation needs no change in
            // the table, while assigning another key to a slot does.
            EXPECT_EQ(action.text, English(listed->term));
            EXPECT_EQ(action.globalAction, listed->glyph);
        }
        // Clears the contexts before the next row, so that each one is examined alone.
        GameContextSystem::ResetContexts(true);
    }
    // The set ignores repeats, so this number counts distinct context names.
    EXPECT_EQ(names.size(), 62u);
    // Covers the whole loop at once. A failure here is outside the per-row trace and therefore
    // does not name the context that logged the error.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

// What is tested: the line-through aiming context hides slot 4 where the other aiming
// contexts show the unit stepping hint.
TEST_F(ContextCatalogueTest, TheLineThroughAimingLeavesSlotFourEmptyAndHidden)
{
    // The legend is tested before its skin is asked for, so a missing legend fails the assertion
    // instead of being dereferenced.
    ASSERT_TRUE(legend && legend->skin2());
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameContextSystem::SetContext(Context("GameContextBattleSkillAttackSingleTarget"), INDEX::MAIN);
    ASSERT_TRUE(legend->skin2()->Line(4)->GetGameObject()->ActiveSelf());
    // Replaces the first context in the same slot with no reset between them, so the switch itself
    // has to hide the line.
    GameContextSystem::SetContext(Context("GameContextBattleSkillAttackLineThroughtTargets"), INDEX::MAIN);
    EXPECT_EQ(legend->GetAction(4).text, "");
    // Empty text alone is not enough: the line's object must be inactive as well.
    EXPECT_FALSE(legend->skin2()->Line(4)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(legend->skin2()->Line(2)->GetGameObject()->ActiveSelf());
}

// What is tested: each hub shortcut steps to the screen its context names.
// Actions: for each context with shortcuts, set it in MAIN under the gamepad and press the
// left, then the right shoulder.
// Expected end state: the row's screen selected on each press.
TEST_F(ContextCatalogueTest, HubShortcutsStepToTheScreensTheirContextsName)
{
    ASSERT_TRUE(nav);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    // Pairs the word Describe writes for a shortcut with the navigation button it should select.
    // The words must match the table exactly; note that "squad" belongs to btnTeam.
    const std::pair<const char*, Hub::UIStarholdNavButton*> screens[] = {
        {"mission", nav->btnMission.Get()}, {"squad", nav->btnTeam.Get()}, {"shop", nav->btnShop.Get()}};
    // Counts the presses really made. If the wording changed and the search below matched nothing,
    // the loops would finish without a single check, and only this count would fail.
    int checked = 0;
    for (const Row& row : Rows()) {
        const std::string list = row.behaviours;
        // The names must be spelled as MappingName spells them, because they form the second half
        // of the searched text.
        for (const auto& [shoulder, mapping] : {std::pair{"LEFT_SHOULDER_1", MAPPING::LEFT_SHOULDER_1},
                                                std::pair{"RIGHT_SHOULDER_1", MAPPING::RIGHT_SHOULDER_1}}) {
            for (const auto& [screen, button] : screens) {
                // Six combinations are tried per row, and those the row does not mention are
                // skipped. GameContextStarholdTech contains "squad LEFT_SHOULDER_1" and "mission
                // RIGHT_SHOULDER_1", so it gives two presses.
                // GameContextStarholdCohortCustomizeSkill takes part as well, although it shows no
                // legend.
                if (list.find(std::string(screen) + " " + shoulder) == std::string::npos) continue;
                SCOPED_TRACE(std::string(row.context) + " " + shoulder);
                GameContextSystem::SetContext(Context(row.context), INDEX::MAIN);
                // Clears the selection after the context is set and before the press, so a button
                // left selected by something earlier cannot pass for the result of this press.
                nav->SelectMenu(nullptr, false);
                // Raises the button event directly with the mapping, which stands in for a
                // physical press.
                ControllerManager::OnGamepadButtonDown.Invoke(mapping);
                // Compares pointers, so exactly the expected button must be selected.
                EXPECT_EQ(SelectedNav(), button);
                // The context is dropped after each press and set again for the other shoulder, so
                // the two presses do not build on each other.
                GameContextSystem::ResetContexts(true);
                ++checked;
            }
        }
    }
    // Thirteen hub contexts, two shoulders each.
    EXPECT_EQ(checked, 26);
}

} // namespace
} // namespace Cindral::Contexts::Testing
