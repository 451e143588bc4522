#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Libraries {

// The global list of game libraries: the content asset named "GameLibrarySystem" in the
// current content. Its first Initialize makes each listed singleton asset the instance of its
// class; later calls do nothing.
//   {"type": "GameLibrarySystem", "guid": "…", "name": "GameLibrarySystem",
//    "availableLibraries": ["<GUID>", …]}
class GameLibrarySystem : public Engine::ContentAsset {
public:
    static constexpr const char* kGlobalName = "GameLibrarySystem";

    std::vector<std::shared_ptr<Engine::ContentAsset>> availableLibraries;
    bool initialized = false;

    std::string_view TypeName() const override { return "GameLibrarySystem"; }
    void Serialize(Engine::Archive& archive) override;

    // Initializes the global asset; with none loaded, logs an error and does nothing.
    static void Load();
    void Initialize();
};

} // namespace Brasswick::Libraries
