// The headless runner: see tools/sim_runner.h and the README.
#include <iostream>

#include "tools/sim_runner.h"

int main(int argc, char** argv) { return zuvo::sim::SimMain(argc, argv, std::cout, std::cerr); }
