// Reading every JSON file of the shipped content, as loading it does: the engine's own reader
// against nlohmann's parser on the same texts. The reader exists to be several times faster; this
// keeps the figure measured.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/JsonReader.h"

namespace {

const std::vector<std::string>& ContentTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"))
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                std::ifstream in(entry.path(), std::ios::binary);
                out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        return out;
    }();
    return texts;
}

template <typename Parse>
void ReadAll(benchmark::State& state, Parse parse) {
    const auto& texts = ContentTexts();
    size_t bytes = 0;
    for (auto& t : texts) bytes += t.size();
    for (auto _ : state)
        for (auto& t : texts) {
            nlohmann::json doc = parse(t);
            if (doc.is_discarded()) state.SkipWithError("content that does not parse");
            benchmark::DoNotOptimize(doc);
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["files"] = static_cast<double>(texts.size());
}

void BM_JsonReader(benchmark::State& state) {
    ReadAll(state, [](const std::string& t) { return engine::JsonReader::Parse(t); });
}
BENCHMARK(BM_JsonReader)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
    ReadAll(state, [](const std::string& t) { return nlohmann::json::parse(t, nullptr, false); });
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

}  // namespace
