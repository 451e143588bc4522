#include "platform/core/PresentationRandom.h"

#include "platform/core/RandomDraws.h"
#include "platform/core/RandomGenerator.h"

namespace Brasswick::Engine {

namespace {

RandomGenerator& Generator()
{
    static RandomGenerator generator{0x5EC0DA7Eu};
    return generator;
}

struct PresentationNext {
    std::uint32_t operator()() const { return Generator().Next(); }
};

} // namespace

void PresentationRandom::Seed(std::uint32_t seed) { Generator().Seed(seed); }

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
