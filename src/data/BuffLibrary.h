#pragma once

#include "data/BuffGraphicData.h"
#include "framework/GameSystems/AssetLibrary.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Brasswick::Libraries {

// The visuals of the buffs, found by the buff's exact class. In a scene:
//   "buffOrbdroneRepairGuid": "<GUID>",
//   "buffGraphicData": [ {"buff": "<GUID>", "graphicData": {"prefabIconObject": "…",
//                         "prefabWorldObject": "…"}}, … ]
// The class index is built when the registry wakes; two buff assets of one class are an
// authoring error that stops it (the entries indexed before stay).
class BuffLibrary : public GameSystems::AssetLibrary<BuffLibrary> {
public:
    using Buff = Cindral::Dungeon::Data::Buff;
    using BuffGraphicData = Cindral::Dungeon::Data::BuffGraphicData;

    BuffLibrary();
    ~BuffLibrary() override;

    std::string buffOrbdroneRepairGuid;
    // In authored order; entries whose buff cannot be found are left out.
    std::vector<std::pair<std::shared_ptr<Buff>, BuffGraphicData>> buffGraphicData;
    std::unordered_map<std::type_index, BuffGraphicData> cachedBuffGraphicData;

    void LoadFields(const Engine::FieldReader& fields) override;
    // The data of the buff's exact class, or null.
    const BuffGraphicData* GetGraphicData(const Buff& buff) const;

protected:
    void Initialize() override;
};

} // namespace Brasswick::Libraries
