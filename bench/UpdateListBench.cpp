// Reading the update list grows with the page's size alone: many rows, one
// text cell full of entities, one run of spaces. Each benchmark runs at sizes
// ten times apart, up to about the largest page the update check takes, and
// reports the fitted complexity, which should be O(N).
#include "updatelist/UpdateList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Page(const std::string& rows)
{
    return "<html><body><!-- data-start --><table>\n"
           "<tr><td>Id</td><td>Link</td><td>Text</td><td>Date</td><td>Name</td></tr>\n" +
           rows + "</table><!-- data-end --></body></html>";
}

std::string Row(int id, const std::string& text)
{
    return "<tr><td>" + std::to_string(id) + "</td><td><a href=\"https://example.org/pkg/setup.exe\">Get</a></td><td>" +
           text + "</td><td>05/01/2008</td><td>SERVICEPACK 1</td></tr>\n";
}

std::string ManyRows(int rows)
{
    std::string text;
    for (int row = 1; row <= rows; ++row)
        text += Row(row, "Fixes &amp; more<br>Second line");
    return Page(text);
}

std::string ManyEntities(int entities)
{
    std::string text;
    for (int entity = 0; entity < entities; ++entity)
        text += entity % 2 ? "&lt;" : "&#65;";
    return Page(Row(1, text));
}

std::string LongSpaceRun(int spaces)
{
    return Page(Row(1, "a" + std::string(static_cast<size_t>(spaces), ' ') + "b"));
}

template <std::string (*Make)(int)>
void ReadList(benchmark::State& state)
{
    const std::string page = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string rows;
        if (ExtractUpdateListData(page, rows) < 0)
            state.SkipWithError("the page was refused");
        size_t position = 0;
        UpdateItem item;
        while (position < rows.size() && ParseUpdateItem(rows, position, item))
            benchmark::DoNotOptimize(item);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
    state.SetComplexityN(static_cast<int64_t>(page.size()));
}

} // namespace

BENCHMARK(ReadList<ManyRows>)->Name("ManyRows")->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(ReadList<ManyEntities>)->Name("ManyEntities")->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(ReadList<LongSpaceRun>)->Name("LongSpaceRun")->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
