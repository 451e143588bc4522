/*
 * Pins down how key bindings are read, cached, stored and reset. Get looks up the action's
 * settings key, stores and saves a default when there is none, and remembers a real key for later
 * reads, while SetKeyCode changes the binding and saves only on request. The tests compare what
 * Get returns, what Store() holds in memory and what Reopened() finds on disk, since these may
 * differ until a save. The cache is shared static state, so a test that swaps the settings file
 * between reads has to clear it first.
 */
#include "boot/SettingsFixture.h"

#include "platform/input/KeyCode.h"

#include <string>

namespace Cindral::Boot {
namespace {

using Brasswick::Engine::KeyCode;
using Action = GameConfigKeyBinding::GameAction;
using Bindings = GameConfigKeyBinding;

using GameConfigKeyBindingTest = SettingsFixture;

// The code is a plain int rather than a KeyCode, so the table fixes the numbers written to disk
// independently of the enum.
struct DefaultCase {
    Action action;
    const char* key;
    int code;
};

// Defaults are not unique: 49 to 51 serve both the attacks and the event options, so a key alone
// does not identify an action. The digits run from '1' (49) to '9' (57) and end with '0' (48) for
// ActionSkill2.
const DefaultCase kDefaults[] = {
    {Action::PanCameraUp, "BINDING_PanCameraUp", 119},
    {Action::PanCameraDown, "BINDING_PanCameraDown", 115},
    {Action::PanCameraLeft, "BINDING_PanCameraLeft", 97},
    {Action::PanCameraRight, "BINDING_PanCameraRight", 100},
    {Action::RotateCameraLeft, "BINDING_RotateCameraLeft", 113},
    {Action::RotateCameraRight, "BINDING_RotateCameraRight", 101},
    {Action::ActionAttackMelee, "BINDING_ActionAttackMelee", 49},
    {Action::ActionAttackRange1, "BINDING_ActionAttackRange1", 50},
    {Action::ActionAttackRange2, "BINDING_ActionAttackRange2", 51},
    {Action::ActionOrbdrone, "BINDING_ActionOrbdrone", 52},
    {Action::ActionBackpack1, "BINDING_ActionBackpack1", 53},
    {Action::ActionBackpack2, "BINDING_ActionBackpack2", 54},
    {Action::ActionTendrach1, "BINDING_ActionTendrach1", 55},
    {Action::ActionTendrach2, "BINDING_ActionTendrach2", 56},
    {Action::ActionSkill1, "BINDING_ActionSkill1", 57},
    {Action::ActionSkill2, "BINDING_ActionSkill2", 48},
    {Action::ActionEventOption1, "BINDING_ActionEventOption1", 49},
    {Action::ActionEventOption2, "BINDING_ActionEventOption2", 50},
    {Action::ActionEventOption3, "BINDING_ActionEventOption3", 51},
    {Action::ActionDelayEndTurn, "BINDING_ActionDelayEndTurn", 8},
    {Action::ActionLumivell, "BINDING_ActionLumivell", 32},
};

// Settings files hold these numbers, so a changed enum value would alter the meaning of bindings
// already saved. Letters use the lower-case codes: A is 97, not 65.
TEST(KeyCodeValues, StoredBindingsUseCharacterCodes)
{
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(static_cast<int>(KeyCode::A) + i, 'a' + i);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(static_cast<int>(KeyCode::Alpha0) + i, '0' + i);
    }
    // The loops only count up from A and Alpha0; naming the last enumerators ties the far ends to
    // the same runs, as 97 + 25 = 122 is 'z'.
    EXPECT_EQ(static_cast<int>(KeyCode::Z), 'z');
    EXPECT_EQ(static_cast<int>(KeyCode::Alpha9), '9');
    EXPECT_EQ(static_cast<int>(KeyCode::Backspace), 8);
    EXPECT_EQ(static_cast<int>(KeyCode::Space), 32);
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
    EXPECT_EQ(static_cast<int>(KeyCode::None), 0);
}

TEST_F(GameConfigKeyBindingTest, FreshGetStoresTheDefaultAndSaves)
{
    EXPECT_EQ(Bindings::Get(Action::ActionLumivell), KeyCode::Space);
    EXPECT_EQ(Saves(), 1u);
    EXPECT_EQ(Reopened()->GetInt("BINDING_ActionLumivell"), 32);
    // Cached: later reads neither write nor save.
    EXPECT_EQ(Bindings::Get(Action::ActionLumivell), KeyCode::Space);
    EXPECT_EQ(Saves(), 1u);
}

TEST_F(GameConfigKeyBindingTest, EveryActionDefaultsToItsKeyUnderItsSettingsKey)
{
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(static_cast<int>(Bindings::Get(c.action)), c.code);
        EXPECT_EQ(Reopened()->GetInt(c.key), c.code);
    }
    // Each first Get saves once on its own, so the total equals the number of rows.
    EXPECT_EQ(Saves(), std::size(kDefaults));
}

// HasKeyCode reads bindings the way Get does, so a mere query can store defaults for the actions
// it passes.
TEST_F(GameConfigKeyBindingTest, HasKeyCodeStopsAtTheFirstBoundActionAndStoresWhatItRead)
{
    EXPECT_TRUE(Bindings::HasKeyCode(KeyCode::Alpha1));
    // Walked in value order up to the melee attack, the first action on digit 1.
    EXPECT_TRUE(Store().HasKey("BINDING_ActionAttackMelee"));
    EXPECT_FALSE(Store().HasKey("BINDING_ActionAttackRange1"));

    // No default uses F, so this walk finds no match, visits the whole table and leaves every
    // default stored.
    EXPECT_FALSE(Bindings::HasKeyCode(KeyCode::F));
    for (const DefaultCase& c : kDefaults) {
        EXPECT_EQ(Reopened()->GetInt(c.key), c.code) << c.key;
    }
}

TEST_F(GameConfigKeyBindingTest, SetKeyCodeIsReadAtOnceAndSavedOnlyWhenAsked)
{
    EXPECT_EQ(Bindings::Get(Action::PanCameraUp), KeyCode::W);
    // Counted after the first Get, because that read itself saves the default.
    const std::size_t saves = Saves();

    Bindings::SetKeyCode(Action::PanCameraUp, KeyCode::UpArrow, false);
    EXPECT_EQ(static_cast<int>(Bindings::Get(Action::PanCameraUp)), 273);
    EXPECT_EQ(Store().GetInt("BINDING_PanCameraUp"), 273);
    // The disk still holds the default 119 ('w') while memory already holds 273.
    EXPECT_EQ(Reopened()->GetInt("BINDING_PanCameraUp"), 119);
    EXPECT_EQ(Saves(), saves);
    EXPECT_TRUE(Bindings::HasKeyCode(KeyCode::UpArrow));

    Bindings::SetKeyCode(Action::PanCameraDown, KeyCode::DownArrow, true);
    EXPECT_EQ(Saves(), saves + 1);
    // A save writes the whole store, so the earlier unsaved change to PanCameraUp reaches the disk
    // along with this one.
    EXPECT_EQ(Reopened()->GetInt("BINDING_PanCameraUp"), 273);
    EXPECT_EQ(Reopened()->GetInt("BINDING_PanCameraDown"), 274);
}

TEST_F(GameConfigKeyBindingTest, SetToDefaultRestoresEveryActionWithOneSave)
{
    Bindings::SetKeyCode(Action::PanCameraLeft, KeyCode::LeftArrow, true);
    Bindings::SetKeyCode(Action::ActionSkill2, KeyCode::F5, true);
    Bindings::SetKeyCode(Action::ActionLumivell, KeyCode::Tab, true);
    const std::size_t saves = Saves();

    Bindings::SetToDefault();

    // All actions are restored under a single save, unlike first reads, which save one by one.
    EXPECT_EQ(Saves(), saves + 1);
    for (const DefaultCase& c : kDefaults) {
        EXPECT_EQ(static_cast<int>(Bindings::Get(c.action)), c.code) << c.key;
        EXPECT_EQ(Reopened()->GetInt(c.key), c.code) << c.key;
    }
    // The reads in the loop found every binding in place, so none of them had to store a default
    // again.
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(GameConfigKeyBindingTest, StoredNoKeyIsReadAgainAtEveryGetAndNeverReplaced)
{
    WriteSettingsFile(R"({"int": {"BINDING_ActionDelayEndTurn": 0}})");
    EXPECT_EQ(Bindings::Get(Action::ActionDelayEndTurn), KeyCode::None);
    EXPECT_EQ(Bindings::Get(Action::ActionDelayEndTurn), KeyCode::None);
    // The fallback -1 tells a stored 0 from a missing entry: 0 is a valid choice of "no key" and
    // must not be replaced by the default 8.
    EXPECT_EQ(Store().GetInt("BINDING_ActionDelayEndTurn", -1), 0);
    EXPECT_EQ(Saves(), 0u);

    // Another program binds it: the next Get sees it, as it was never cached.
    Store().SetInt("BINDING_ActionDelayEndTurn", static_cast<int>(KeyCode::Return));
    EXPECT_EQ(Bindings::Get(Action::ActionDelayEndTurn), KeyCode::Return);
    // A cached key, by contrast, is kept for the run.
    Store().SetInt("BINDING_ActionDelayEndTurn", static_cast<int>(KeyCode::Tab));
    EXPECT_EQ(Bindings::Get(Action::ActionDelayEndTurn), KeyCode::Return);
}

// A stored number that is no key code (edited by hand, or left by another build) gives the
// action its default key with one warning naming the settings key; the file keeps the value
// until the player rebinds the action. Real codes, mouse buttons included, and "no key" pass.
TEST_F(GameConfigKeyBindingTest, StoredNumbersThatAreNoKeyGiveTheDefaultWithOneWarning)
{
    const struct {
        int stored;
        KeyCode expected;
        bool warned;
    } cases[] = {
        {-7, KeyCode::Backspace, true},
        {99999, KeyCode::Backspace, true},
        {300, KeyCode::Backspace, true},
        {static_cast<int>(KeyCode::K), KeyCode::K, false},
        {static_cast<int>(KeyCode::Mouse1), KeyCode::Mouse1, false},
        {0, KeyCode::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Get would otherwise return the key cached by the previous row and never look at the new
        // file.
        Bindings::ClearCacheForTests();
        log.entries.clear();
        const std::string file = R"({"int": {"BINDING_ActionDelayEndTurn": )" + std::to_string(c.stored) + "}}";
        WriteSettingsFile(file);
        EXPECT_EQ(Bindings::Get(Action::ActionDelayEndTurn), c.expected);
        // The second read shows that the warning is not repeated.
        EXPECT_EQ(Bindings::Get(Action::ActionDelayEndTurn), c.expected);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"BINDING_ActionDelayEndTurn"}), c.warned ? 1 : 0);
        // Unlike a missing entry, a bad number does not cause the default to be written.
        EXPECT_EQ(Saves(), 0u);
        EXPECT_EQ(OnDisk(), file);

        Bindings::SetKeyCode(Action::ActionDelayEndTurn, KeyCode::Return, true);
        EXPECT_EQ(Reopened()->GetInt("BINDING_ActionDelayEndTurn", -1), static_cast<int>(KeyCode::Return));
        // The next row expects zero saves although this one has just saved, so the store starts
        // afresh and is pointed at the test folder again.
        Brasswick::Engine::PlayerPrefs::ResetForTests();
        Brasswick::Engine::PlayerPrefs::SetFolderForTests(folder.Path());
    }
}

TEST_F(GameConfigKeyBindingTest, BindingOfAnotherKindReadsAsMissing)
{
    WriteSettingsFile(R"({"string": {"BINDING_ActionSkill1": "9"}, "float": {"BINDING_ActionSkill2": 48.0}})");
    EXPECT_EQ(Bindings::Get(Action::ActionSkill1), KeyCode::Alpha9);
    EXPECT_EQ(Bindings::Get(Action::ActionSkill2), KeyCode::Alpha0);
    // The file held only a string and a float, so integer entries here prove that the defaults 57
    // and 48 were written. The returned keys alone would not, as the stored values look like the
    // defaults.
    EXPECT_EQ(Reopened()->GetInt("BINDING_ActionSkill1", -1), 57);
    EXPECT_EQ(Reopened()->GetInt("BINDING_ActionSkill2", -1), 48);
}

TEST_F(GameConfigKeyBindingTest, ValuesOutsideTheActionsHaveNoKeyAndStoreNothing)
{
    // Count and both casts lie outside the table of actions; such values must be ignored even when
    // a save is requested.
    for (const Action outside : {Action::Count, static_cast<Action>(-1), static_cast<Action>(99)}) {
        EXPECT_EQ(Bindings::Get(outside), KeyCode::None);
        Bindings::SetKeyCode(outside, KeyCode::K, true);
        EXPECT_EQ(Bindings::Get(outside), KeyCode::None);
    }
    EXPECT_EQ(Saves(), 0u);
    EXPECT_FALSE(Store().HasUnsavedChanges());
}

} // namespace
} // namespace Cindral::Boot
