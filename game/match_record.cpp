#include "game/match_record.h"

namespace zuvo {

// The fighters draw from the generator through this name without knowing the
// record that holds it.
RandomGenerator& gRandom = gMatch.random;

}  // namespace zuvo
