#pragma once
// The benchmarks' short form: P38_BENCH_SHORT=1 (./check's bench entries) runs each program
// with few iterations, so a benchmark that breaks fails the suite without its full run time.
#include <cstdlib>
#include <string_view>

namespace bench {

inline bool ShortRun() {
    const char* v = std::getenv("P38_BENCH_SHORT");
    return v && std::string_view(v) != "" && std::string_view(v) != "0";
}

}  // namespace bench
