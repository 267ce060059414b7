// Cost of KeyValueStore::Flush of a 64 KiB value (the size of a large player record or the
// cached configuration) against the floor SQLite sets for the same durable write: a bare
// INSERT OR REPLACE + COMMIT of the same value into the same schema with the same pragmas
// (WAL, synchronous=FULL). Both are measured in each iteration, alternating which goes first,
// so disk and cache conditions are shared; the counter "x_bare" is the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BareSqlite.h"
#include "bench/BenchMode.h"
#include "engine/codec/Uuid.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path FreshFolder() {
    fs::path dir = fs::temp_directory_path() / ("p38-bench-" + engine::NewUuidV4());
    fs::create_directories(dir);
    return dir;
}

void BM_StoreFlush64K(benchmark::State& state) {
    fs::path dir = FreshFolder();
    auto store = engine::SqliteKeyValueStore::OpenInFolder(dir / "store");
    BareSqlite bare(dir / "bare.sqlite3");
    std::string value(64 * 1024, 'a');
    double flushSeconds = 0, bareSeconds = 0;
    bool ok = store->IsPersistent();
    int64_t n = 0;
    for (auto _ : state) {
        value[static_cast<size_t>(n) % value.size()] ^= 1;  // a new value each time
        auto timeFlush = [&] {
            auto t0 = Clock::now();
            store->SetString("GameData", value);
            ok = store->Flush() && ok;
            flushSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        auto timeBare = [&] {
            auto t0 = Clock::now();
            bare.Write("GameData", value);
            bareSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        if (n++ % 2 == 0)
            timeFlush(), timeBare();
        else
            timeBare(), timeFlush();
    }
    store.reset();
    fs::remove_all(dir);
    if (!ok) state.SkipWithError("a flush failed");
    state.counters["flush_us"] = flushSeconds / static_cast<double>(n) * 1e6;
    state.counters["bare_us"] = bareSeconds / static_cast<double>(n) * 1e6;
    state.counters["x_bare"] = bareSeconds > 0 ? flushSeconds / bareSeconds : 0;
}

}  // namespace

BENCHMARK(BM_StoreFlush64K)->Unit(benchmark::kMillisecond)->MinTime(bench::ShortRun() ? 0.05 : 2.0);
BENCHMARK_MAIN();
