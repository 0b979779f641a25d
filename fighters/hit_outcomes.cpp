#include "fighters/fighter.h"
