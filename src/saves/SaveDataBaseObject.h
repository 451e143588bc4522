#pragma once

#include "platform/scene/Component.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Cindral::Saves {

// The asset database of the saves: every content asset a save may refer to, under a GUID text
// that stays stable between versions. Side files of asset references are written and read
// through it. One instance, in the configuration scene.
class SaveDataBaseObject : public Brasswick::Engine::Component {
public:
    class RefObject {
    public:
        std::string path;
        std::string type;
        std::string guid;
        std::shared_ptr<Brasswick::Engine::ContentAsset> refObj;
    };

    SaveDataBaseObject();
    ~SaveDataBaseObject() override;

    static SaveDataBaseObject* Instance() { return instance; }

    // Authored: asset folders kept for the editor's tools (unused at run time) and the entries.
    std::vector<std::string> scriptableObjectsPath;
    std::vector<std::shared_ptr<RefObject>> refObjects;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Null, with an error logged, for an unknown GUID.
    std::shared_ptr<Brasswick::Engine::ContentAsset> Get(const std::string& guid) const;
    // A reference without a GUID, with an error logged, for an asset that is not registered.
    std::shared_ptr<RefObject> GetRef(const std::shared_ptr<Brasswick::Engine::ContentAsset>& asset) const;
    // Every registered asset that is a T, in the order of refObjects. (Built at once rather than
    // lazily: callers walk it whole.)
    template <class T>
    std::vector<std::shared_ptr<T>> Gets() const
    {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& [guid, asset] : assetDataBase) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) result.push_back(std::move(typed));
        }
        return result;
    }
    int GetRefObjectsCount() const { return static_cast<int>(refObjects.size()); }
    // Rebuilds both maps from refObjects, in its order (done when the component is loaded).
    // A GUID or asset met again, or an entry without a GUID, is logged and left out: the
    // first entry is kept.
    void BuildDataBase();

    // The "SaveDataBase" dump.
    static std::string GetLogDataBase();
    // Editor hooks; nothing to do at run time.
    void Refresh(bool /*preview*/) {}
    void LogDataBase() {}

private:
    static inline SaveDataBaseObject* instance = nullptr;

    // Both maps keep the order of refObjects (Gets and the dump walk them); the indexes find
    // an entry's position.
    std::vector<std::pair<std::string, std::shared_ptr<Brasswick::Engine::ContentAsset>>> assetDataBase;
    std::vector<std::pair<const Brasswick::Engine::ContentAsset*, std::shared_ptr<RefObject>>> assetDataBaseReversed;
    std::unordered_map<std::string, std::size_t> assetIndex;
    std::unordered_map<const Brasswick::Engine::ContentAsset*, std::size_t> reversedIndex;
};

} // namespace Cindral::Saves
