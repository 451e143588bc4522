#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"

#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Saves {

// The GUIDs of the objects level designers placed in a battle room's scene, so a save can
// name them. One per battle-room scene.
//
// Scene form: "uniqueObjectsData": [{"key": "<GUID>", "value": "Root/Child/Leaf"}, ...], the
// value naming an object of this scene by its path from a root (or null). Entries keep the
// file's order; lookups run in that order.
class UniqueObjectManager : public Brasswick::Engine::Component {
public:
    using Entry = std::pair<Brasswick::Engine::Guid, Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The object mapped to the GUID; null for the empty GUID, an unknown one, or an object
    // that is gone.
    Brasswick::Engine::GameObject* GetData(const Brasswick::Engine::Guid& guid);
    // The GUID of the first entry whose object is this one; empty for null or no entry.
    Brasswick::Engine::Guid GetGuid(const Brasswick::Engine::GameObject* object);

    const std::vector<Entry>& UniqueObjectsData();

protected:
    void Awake() override;

private:
    // Paths are looked up once the whole scene is built (an entry may name a later object).
    void Resolve();

    std::vector<Entry> uniqueObjectsData;
    std::vector<std::pair<Brasswick::Engine::Guid, std::string>> authoredPaths;
    bool resolved = false;
};

} // namespace Cindral::Saves
