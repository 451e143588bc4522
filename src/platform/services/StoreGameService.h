#pragma once

#include <filesystem>

namespace Brasswick::Engine {

class IStoreGameService;
class LocalStoreGameService;

// Where the game reaches the store's game service: a stub that signs nobody in answers until
// Start; from then on the local backend does, for the rest of the run.
class StoreGameService {
public:
    static IStoreGameService& Current();
    // Starts the local backend on that data folder (a second call keeps the running one).
    static LocalStoreGameService& Start(const std::filesystem::path& dataFolder, bool headless);
    // The running local backend, or null before Start.
    static LocalStoreGameService* Started();
    // Back to the stub (tests).
    static void Reset();
};

} // namespace Brasswick::Engine
