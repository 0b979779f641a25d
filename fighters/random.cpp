#include "fighters/random.h"

namespace zuvo {

RandomGenerator gRandom;

}  // namespace zuvo
