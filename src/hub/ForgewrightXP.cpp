#include "hub/ForgewrightXP.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

ForgewrightXP::ForgewrightXP()
{
    values.reserve(50);
}

int ForgewrightXP::GetXPForNextLevel(int level) const
{
    if (values.empty()) return 0;
    if (level < 0) return values.front();
    const std::size_t next = static_cast<std::size_t>(level) + 1;
    return next >= values.size() ? values.back() : values[next];
}

void ForgewrightXP::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("values", values);
    // Every level reads a price: a table without one cannot be played.
    if (archive.IsReading() && archive.ReadsContentFile() && values.empty()) archive.Fail("values: no level price");
}

} // namespace Cindral::Hub
