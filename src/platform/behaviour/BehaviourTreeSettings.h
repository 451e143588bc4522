#pragma once

namespace Brasswick::Engine {

// How a BehaviourTree component runs its tree.
struct BehaviourTreeSettings {
    // Enabling the component starts a run.
    bool startWhenEnabled = true;
    // Disabling the component pauses the run (enabling resumes it) rather than stopping it.
    bool pauseWhenDisabled = false;
    // A finished run starts again at the next tick.
    bool restartWhenComplete = false;
    // Every run after the first begins with the variables back at the file's values.
    bool resetValuesOnRestart = false;
    // Every node status change goes to the log.
    bool logTaskChanges = false;
};

} // namespace Brasswick::Engine
