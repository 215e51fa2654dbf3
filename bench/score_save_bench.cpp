// What ending on a signal spends on the table: one load and one save of the whole top-ten table
// through the real store, in a folder on the same disk as the temporary folder (TMPDIR).
// Together with scripts/measure-ending (the rest of the ending), it bounds how long the program
// takes to end after SIGTERM with a game to save.
#include "storage/settings_store.h"
#include "tests/support/fakes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<grelk::StoreValue> FullTable() {
    std::vector<grelk::StoreValue> values;
    for (int row = 1; row <= 10; ++row) {
        const QString key = QStringLiteral(" %1").arg(row);
        values.push_back({"Names", key, "A player of twenty ch"});
        values.push_back({"Scores", key, "bMnEfQq"});
    }
    values.push_back({"Player", "LastName", "A player of twenty ch"});
    return values;
}

void BM_SaveTheTable(benchmark::State& state) {
    const grelk::testing::TempFolder folder;
    grelk::SettingsStore store(QString::fromStdString((folder.Path() / "Grelk!.conf").string()));
    const std::vector<grelk::StoreValue> values = FullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.WriteAll(values));
}
BENCHMARK(BM_SaveTheTable)->Unit(benchmark::kMillisecond);

void BM_LoadTheTable(benchmark::State& state) {
    const grelk::testing::TempFolder folder;
    grelk::SettingsStore store(QString::fromStdString((folder.Path() / "Grelk!.conf").string()));
    const std::vector<grelk::StoreValue> values = FullTable();
    std::vector<grelk::StoreKey> keys;
    keys.reserve(values.size());
    for (const grelk::StoreValue& value : values)
        keys.push_back({value.Section, value.Key});
    store.WriteAll(values);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadAll(keys));
}
BENCHMARK(BM_LoadTheTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
