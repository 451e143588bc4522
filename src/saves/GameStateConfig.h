#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Cindral::Boot {

// The game's nine top-level states, each a set of scenes, and the state the game is in. States
// are compared by identity.
class GameStateConfig {
public:
    class State {
    public:
        using AdditionalScenes = std::function<std::vector<std::string>()>;

        State(std::vector<std::string> unloadScenes, std::vector<std::string> loadScenes, std::string activeScene,
              AdditionalScenes unloadAdditionalScenes, bool automaticalyHideLoading,
              std::int32_t nbWaitFrameAfterLoading);
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        // The scenes to unload on leaving, then the additional ones, computed by this call.
        std::vector<std::string> GetUnloadScenes() const;
        const std::vector<std::string>& GetLoadScenes() const { return loadScenes; }
        const std::string& GetActiveScene() const { return activeScene; }
        // False when the state's own scene hides the loading screen once it is ready.
        bool AutomaticallyHideLoadingScreen() const { return automaticalyHideLoading; }
        std::int32_t GetNbWaitFrameAfterLoading() const { return nbWaitFrameAfterLoading; }

    private:
        std::vector<std::string> unloadScenes;
        std::vector<std::string> loadScenes;
        std::string activeScene;
        AdditionalScenes unloadAdditionalScenes;
        bool automaticalyHideLoading;
        std::int32_t nbWaitFrameAfterLoading;
    };

    static const State mainMenu;
    static const State intro;
    static const State meta;
    static const State dungeon;
    static const State endingDefeat;
    static const State endingVictory;
    static const State endingVictoryMalvessa;
    static const State endingVictoryTeloran;
    static const State endingVictoryDlcSchismar;

    // The current state; the main menu until the first switch (set on first read).
    static const State& Current();
    // Only the switch sets it (and development set-ups that start a scene alone).
    static void Current(const State& value) { current = &value; }
    // The state is kept by address: a temporary would be gone at once.
    static void Current(const State&&) = delete;
    static bool InMeta() { return &Current() == &meta; }

    // Leaving a mission also unloads the room scene of a second-content-pack mission, then the
    // scene of the battle room in progress.
    static std::vector<std::string> GetDungeonAdditionalUnloadScenes();

    // Back to "no state set yet".
    static void ResetForTests() { current = nullptr; }

private:
    static inline const State* current = nullptr;
};

} // namespace Cindral::Boot
