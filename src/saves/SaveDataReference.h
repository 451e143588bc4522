#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Cindral::Saves {

// The side file of a data file: its external reference list, written as the GUID texts of the
// asset database and turned back into assets, position for position, when read.
class SaveDataReference : public Brasswick::Engine::Serializable {
public:
    struct DataRefObject {
        std::string name;
        std::string path;
        std::string type;
        std::string guid;
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    SaveDataReference() = default;
    explicit SaveDataReference(std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>> references);

    // The data file's reference list; never written. Rebuilt from the entries on reading.
    std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>> engineObjects;

    const std::vector<DataRefObject>& RefObjects() const { return refObjects; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

private:
    std::vector<DataRefObject> refObjects;
};

} // namespace Cindral::Saves
