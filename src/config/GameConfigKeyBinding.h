#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace Brasswick::Engine {
enum class KeyCode : int;
}

namespace Cindral::Boot {

// The keyboard keys of the rebindable game actions, kept in the settings store under
// "BINDING_" + the action's name, read once per action into a cache.
class GameConfigKeyBinding {
public:
    enum class GameAction {
        PanCameraUp = 0,
        PanCameraDown = 1,
        PanCameraLeft = 2,
        PanCameraRight = 3,
        RotateCameraLeft = 4,
        RotateCameraRight = 5,
        ActionAttackMelee = 6,
        ActionAttackRange1 = 7,
        ActionAttackRange2 = 8,
        ActionOrbdrone = 9,
        ActionBackpack1 = 10,
        ActionBackpack2 = 11,
        ActionTendrach1 = 12,
        ActionTendrach2 = 13,
        ActionSkill1 = 14,
        ActionSkill2 = 15,
        ActionEventOption1 = 16,
        ActionEventOption2 = 17,
        ActionEventOption3 = 18,
        ActionDelayEndTurn = 19,
        ActionLumivell = 20,
        Count = 21,
    };

    static constexpr const char* BINDING_PREFIX = "BINDING_";

    // The action's key. A cached 0 (not read yet, or a stored "no key") is read from the store
    // again; a missing key (or one holding another kind than an integer) first stores the
    // default and saves. A stored number that is no key code answers the default key, with one
    // warning naming the settings key, and stays in the file until the binding is changed.
    // KeyCode::None for a value outside the actions.
    static Brasswick::Engine::KeyCode Get(GameAction action);
    static void SetKeyCode(GameAction action, Brasswick::Engine::KeyCode keyCode, bool save);
    // Every action back to its default key, then one save.
    static void SetToDefault();
    // Whether any action is bound to the key (reading every action, so defaults get stored).
    static bool HasKeyCode(Brasswick::Engine::KeyCode keyCode);

    // The settings key of an action (empty outside the actions).
    static const char* ActionName(GameAction action);
    // Tests: forgets the cached keys, as at the start of a run.
    static void ClearCacheForTests();

private:
    using Binding = std::pair<GameAction, Brasswick::Engine::KeyCode>;
    // In the order SetToDefault walks them.
    static const std::array<Binding, static_cast<std::size_t>(GameAction::Count)>& defaultBindings();
    static Brasswick::Engine::KeyCode DefaultKey(GameAction action);
    static inline std::array<int, static_cast<std::size_t>(GameAction::Count)> cachedMapping{};
};

} // namespace Cindral::Boot
