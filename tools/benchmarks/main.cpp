#include <benchmark/benchmark.h>

#include "components.h"

int main(int argc, char** argv) {
    RegisterAllComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
