/*
 * Runs either one level of the game or the registered benchmarks, depending on whether the first
 * argument is --level.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <string>

#include "components.h"
#include "level_run.h"

// `benchmarks --level N [--draw] [--hold]` plays that level instead of running the benchmarks: see tools/benchmark.
int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--level") == 0) {
        const auto flag = [&](const char* name) {
            // Flags are looked for after the level number, in any order.
            return std::find_if(argv + 3, argv + argc, [&](const char* arg) { return std::strcmp(arg, name) == 0; }) !=
                   argv + argc;
        };
        // A level that is not a number ends here too, since std::stoi throws.
        try {
            return benchmarks::RunLevel(std::stoi(argv[2]), flag("--draw"), flag("--hold"));
        } catch (const std::exception& error) {
            std::cerr << "level " << argv[2] << ": " << error.what() << "\n";
            return EXIT_FAILURE;
        }
    }
    RegisterAllComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
