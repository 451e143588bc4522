#pragma once

#include "entities/EntityDataMb.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Entities {

// The placement of an enemy archive or console. Its entity must name its definition
// ("refData") and its "awakeLevel": without either the placement logs a content error naming
// the file and the field, and leaves its node unset, so the object stays as scenery.
template <class T, class U>
class VexilSkillOwnerDataMb : public EntityDataMb<T, U> {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override
    {
        EntityDataMb<T, U>::LoadFields(fields);
        if (!fields.Has("entity")) Refuse(fields.Context(), "entity");
    }
    // Nothing when the entity was refused.
    void Setup() override
    {
        if (refused) return;
        EntityDataMb<T, U>::Setup();
    }
    bool IsRefused() const { return refused; }

protected:
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        if (!this->entity->RefData()) Refuse(authored.Context(), "refData");
        else if (!authored.Has("awakeLevel")) Refuse(authored.Context(), "awakeLevel");
        EntityDataMb<T, U>::LoadEntity(authored);
    }

private:
    void Refuse(const std::string& context, const char* field)
    {
        if (refused) return;
        refused = true;
        Brasswick::Engine::Log::Error(context + ": field '" + field + "' is missing; the object is not set up and stays as scenery");
    }

    bool refused = false;
};

} // namespace Cindral::Dungeon::Entities
