/*
 * Draws random values for decoration from state separate from Random's. Each public draw hands a
 * PresentationNext to the matching RandomDraws algorithm, which calls it for raw 32-bit values. An
 * installed source supplies those values; otherwise the generator does.
 */
#include "platform/core/PresentationRandom.h"

#include "platform/core/IRandomSource.h"
#include "platform/core/RandomDraws.h"
#include "platform/core/RandomGenerator.h"

#include <utility>

namespace Brasswick::Engine {

namespace {

RandomGenerator& Generator()
{
    // The seed is fixed, so without reseeding each run starts the same sequence.
    static RandomGenerator generator{0x5EC0DA7Eu};
    return generator;
}

std::shared_ptr<IRandomSource>& Source()
{
    static std::shared_ptr<IRandomSource> source;
    return source;
}

struct PresentationNext {
    std::uint32_t operator()() const
    {
        // Looked up for every raw value, so a change of source takes effect at the next one.
        const std::shared_ptr<IRandomSource>& source = Source();
        return source ? source->NextUInt32() : Generator().Next();
    }
};

} // namespace

// Reseeds the generator even while a source is installed, but draws show it only after the source
// is reset.
void PresentationRandom::Seed(std::uint32_t seed) { Generator().Seed(seed); }

void PresentationRandom::SetSource(std::shared_ptr<IRandomSource> source) { Source() = std::move(source); }

void PresentationRandom::ResetSource() { Source().reset(); }

int PresentationRandom::Range(int min, int maxExclusive)
{
    PresentationNext next;
    return RandomDraws::Range(next, min, maxExclusive);
}

float PresentationRandom::Range(float min, float max)
{
    PresentationNext next;
    return RandomDraws::Range(next, min, max);
}

float PresentationRandom::Value()
{
    PresentationNext next;
    return RandomDraws::Value(next);
}

glm::vec3 PresentationRandom::InsideUnitSphere()
{
    PresentationNext next;
    return RandomDraws::InsideUnitSphere(next);
}

glm::quat PresentationRandom::Rotation()
{
    PresentationNext next;
    return RandomDraws::Rotation(next);
}

} // namespace Brasswick::Engine
