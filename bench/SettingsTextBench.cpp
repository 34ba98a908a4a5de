// Reading and writing back a hive file grows with its size alone, whatever
// its shape: one key line of many parts, one key of many values, many keys;
// so does deleting every value of a key. Each benchmark runs at sizes ten
// times apart and reports the fitted complexity, which should be O(N).
#include "settings/SettingsText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string DeepKeyLine(int parts)
{
    std::string text = "[";
    for (int part = 0; part < parts; ++part)
        text += (part ? "\\key" : "key") + std::to_string(part);
    return text + "]\n\"v\"=\"x\"\n";
}

constexpr const char* kSettingsKey = "SOFTWARE\\Zelmar\\Selvane\\Settings";

std::string ManyValues(int values)
{
    std::string text = "[" + std::string(kSettingsKey) + "]\n";
    for (int value = 0; value < values; ++value)
        text += "\"Value" + std::to_string(value) + "\"=dword:0000000" + std::to_string(value % 10) + "\n";
    return text;
}

std::string ManyKeys(int keys)
{
    std::string text;
    for (int key = 0; key < keys; ++key)
        text += "[SOFTWARE\\Zelmar\\Product" + std::to_string(key % 100) + "\\Key" + std::to_string(key) +
                "]\n\"Name\"=\"text \\\"quoted\\\"\\x01\"\n";
    return text;
}

template <std::string (*Make)(int)>
void ReadAndWriteBack(benchmark::State& state)
{
    const std::string text = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CSettingsHive hive;
        std::string error;
        if (!CSettingsText::Parse(text, hive, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(CSettingsText::Format(hive));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
}

void DeleteEveryValue(benchmark::State& state)
{
    const int values = static_cast<int>(state.range(0));
    CSettingsHive full;
    std::string error;
    if (!CSettingsText::Parse(ManyValues(values), full, error))
        state.SkipWithError(error.c_str());
    for (auto _ : state) {
        CSettingsHive hive = full;
        for (int value = 0; value < values; ++value)
            benchmark::DoNotOptimize(hive.DeleteValue(kSettingsKey, "Value" + std::to_string(value)));
    }
    state.SetComplexityN(values);
}

} // namespace

BENCHMARK(DeleteEveryValue)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(ReadAndWriteBack<DeepKeyLine>)->Name("DeepKeyLine")->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(ReadAndWriteBack<ManyValues>)->Name("ManyValues")->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(ReadAndWriteBack<ManyKeys>)->Name("ManyKeys")->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
