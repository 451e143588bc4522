/*
 * Maps game actions to keys, kept in the player settings and mirrored in a static cache. Get
 * answers from the cache and turns to the settings only when the cached entry is 0, storing the
 * default there if no value exists. SetKeyCode updates cache and settings together, and
 * SetToDefault does so for the whole default table. The enum value of an action indexes both the
 * cache and the name table, so these must stay in step with the enum.
 */
#include "config/GameConfigKeyBinding.h"

#include "platform/core/Log.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"

#include <string>

namespace Cindral::Boot {

using Brasswick::Engine::KeyCode;
using Brasswick::Engine::PlayerPrefs;

namespace {

// Count doubles as the size of the tables, which holds as long as it comes last in an enum that
// numbers its actions from 0.
constexpr std::size_t kActionCount = static_cast<std::size_t>(GameConfigKeyBinding::GameAction::Count);

// Indexed by the enum value, so the order must be the enum's. The names are also part of the
// settings keys: renaming one would leave a stored binding unread. A name missing at the end would
// compile and leave a null pointer.
constexpr const char* kActionNames[kActionCount] = {
    "PanCameraUp",       "PanCameraDown",     "PanCameraLeft",      "PanCameraRight",     "RotateCameraLeft",
    "RotateCameraRight", "ActionAttackMelee", "ActionAttackRange1", "ActionAttackRange2", "ActionOrbdrone",
    "ActionBackpack1",   "ActionBackpack2",   "ActionTendrach1",    "ActionTendrach2",    "ActionSkill1",
    "ActionSkill2",      "ActionEventOption1", "ActionEventOption2", "ActionEventOption3", "ActionDelayEndTurn",
    "ActionLumivell",
};

// Keeps Count, and values cast from outside the enum, away from the arrays indexed by action.
bool IsAction(GameConfigKeyBinding::GameAction action)
{
    const int value = static_cast<int>(action);
    return value >= 0 && static_cast<std::size_t>(value) < kActionCount;
}

std::string SettingsKey(GameConfigKeyBinding::GameAction action)
{
    std::string key = GameConfigKeyBinding::BINDING_PREFIX;
    key += GameConfigKeyBinding::ActionName(action);
    return key;
}

} // namespace

// Built once, at the first call. DefaultKey searches it by action and not by index, so its order
// is free to differ from the enum's. Keys may repeat: Alpha1 serves both ActionAttackMelee and
// ActionEventOption1.
const std::array<GameConfigKeyBinding::Binding, kActionCount>& GameConfigKeyBinding::defaultBindings()
{
    // The left pan comes before the down pan.
    static const std::array<Binding, kActionCount> bindings = {{
        {GameAction::PanCameraUp, KeyCode::W},
        {GameAction::PanCameraLeft, KeyCode::A},
        {GameAction::PanCameraDown, KeyCode::S},
        {GameAction::PanCameraRight, KeyCode::D},
        {GameAction::RotateCameraLeft, KeyCode::Q},
        {GameAction::RotateCameraRight, KeyCode::E},
        {GameAction::ActionAttackMelee, KeyCode::Alpha1},
        {GameAction::ActionAttackRange1, KeyCode::Alpha2},
        {GameAction::ActionAttackRange2, KeyCode::Alpha3},
        {GameAction::ActionOrbdrone, KeyCode::Alpha4},
        {GameAction::ActionBackpack1, KeyCode::Alpha5},
        {GameAction::ActionBackpack2, KeyCode::Alpha6},
        {GameAction::ActionTendrach1, KeyCode::Alpha7},
        {GameAction::ActionTendrach2, KeyCode::Alpha8},
        {GameAction::ActionSkill1, KeyCode::Alpha9},
        {GameAction::ActionSkill2, KeyCode::Alpha0},
        {GameAction::ActionEventOption1, KeyCode::Alpha1},
        {GameAction::ActionEventOption2, KeyCode::Alpha2},
        {GameAction::ActionEventOption3, KeyCode::Alpha3},
        {GameAction::ActionDelayEndTurn, KeyCode::Backspace},
        {GameAction::ActionLumivell, KeyCode::Space},
    }};
    return bindings;
}

KeyCode GameConfigKeyBinding::DefaultKey(GameAction action)
{
    for (const auto& [bound, keyCode] : defaultBindings()) {
        if (bound == action) {
            return keyCode;
        }
    }
    // Reached for a value without an entry in the table, such as Count.
    return KeyCode::None;
}

const char* GameConfigKeyBinding::ActionName(GameAction action)
{
    return IsAction(action) ? kActionNames[static_cast<std::size_t>(action)] : "";
}

KeyCode GameConfigKeyBinding::Get(GameAction action)
{
    if (!IsAction(action)) {
        return KeyCode::None;
    }
    // A reference into the cache, so the assignments below fill the entry itself.
    int& cached = cachedMapping[static_cast<std::size_t>(action)];
    // 0 stands for "not read yet". A stored 0 looks the same, so an action holding it is read from
    // the settings again at each call.
    if (cached == 0) {
        const std::string key = SettingsKey(action);
        if (!PlayerPrefs::HasInt(key)) {
            // The default is stored and saved at once, so the read below finds a value and later
            // runs find it too.
            SetKeyCode(action, DefaultKey(action), true);
        }
        const int stored = PlayerPrefs::Store().GetInt(key);
        // 0 passes without the table test and is returned as it stands; other values must be known
        // key codes.
        if (stored != 0 && !Brasswick::Engine::KeyCodeTable::IsCode(stored)) {
            // Cached, so the warning comes once; the file is left for the player's next change.
            cached = static_cast<int>(DefaultKey(action));
            Brasswick::Engine::Log::Warning("Key bindings: '" + key + "' holds " + std::to_string(stored)
                                            + ", which is no key; using the default key "
                                            + std::string(Brasswick::Engine::KeyCodeTable::Name(DefaultKey(action))));
        } else {
            cached = stored;
        }
    }
    return static_cast<KeyCode>(cached);
}

// Two actions may share a key: nothing here takes it away from the one that already had it.
void GameConfigKeyBinding::SetKeyCode(GameAction action, KeyCode keyCode, bool save)
{
    if (!IsAction(action)) {
        return;
    }
    // Changed together with the settings; otherwise Get would go on answering with the old key.
    cachedMapping[static_cast<std::size_t>(action)] = static_cast<int>(keyCode);
    PlayerPrefs::Store().SetInt(SettingsKey(action), static_cast<int>(keyCode));
    // With `save` false the caller has to call PlayerPrefs::Save itself, which lets several
    // changes share one save.
    if (save) {
        PlayerPrefs::Save();
    }
}

void GameConfigKeyBinding::SetToDefault()
{
    for (const auto& [action, keyCode] : defaultBindings()) {
        // Not saved one by one: the single Save after the loop covers them all.
        SetKeyCode(action, keyCode, false);
    }
    PlayerPrefs::Save();
}

bool GameConfigKeyBinding::HasKeyCode(KeyCode keyCode)
{
    for (std::size_t index = 0; index < kActionCount; ++index) {
        // Going through Get means that a mere check can fill the cache, and can store defaults for
        // actions that have no value yet.
        if (Get(static_cast<GameAction>(index)) == keyCode) {
            return true;
        }
    }
    return false;
}

// With 0 in each entry, the next Get of an action reads the settings again; the settings
// themselves are not touched.
void GameConfigKeyBinding::ClearCacheForTests() { cachedMapping.fill(0); }

} // namespace Cindral::Boot
