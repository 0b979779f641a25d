/*
 * Binds gRandom to the match record's generator, sharing one seed.
 */
#include "fighters/random.h"

#include "game/match_record.h"

namespace zuvo {

RandomGenerator& gRandom = gMatch.random;

}  // namespace zuvo
