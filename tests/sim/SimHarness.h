#pragma once
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../TempContent.h"
#include "sim/Scenario.h"
#include "sim/SimRunner.h"

// Runs scenarios in-process against a private copy of the content and hands back the parsed lines.
struct SimHarness {
    TempContent content;
    std::string text;  // the raw output of the last run

    // `scenario` gets this content unless it names its own.
    std::vector<nlohmann::json> Run(nlohmann::json scenario) {
        if (!scenario.contains("content")) scenario["content"] = content.dir().string();
        Scenario s = ParseScenario(scenario, content.dir());
        std::ostringstream out;
        SimRunner runner(s, out);
        runner.Run();
        text = out.str();
        std::vector<nlohmann::json> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Replaces level `level`'s spawn list with (monterId, lastTime) pairs and sets its lanes.
    void SetLevel(int level, int numberRow, const std::vector<std::pair<int, float>>& swamps) {
        content.Edit("data/levels.json", [&](nlohmann::json& j) {
            auto& lv = j["levels"][level - 1];
            lv["NumberRow"] = numberRow;
            lv["listSwamp"] = nlohmann::json::array();
            for (auto& [id, t] : swamps) lv["listSwamp"].push_back({{"monterId", id}, {"lastTime", t}});
        });
    }

    static std::vector<nlohmann::json> Only(const std::vector<nlohmann::json>& lines, const std::string& ev) {
        std::vector<nlohmann::json> out;
        for (auto& l : lines)
            if (l["ev"] == ev) out.push_back(l);
        return out;
    }
    static std::vector<nlohmann::json> Logs(const std::vector<nlohmann::json>& lines, const std::string& prefix) {
        std::vector<nlohmann::json> out;
        for (auto& l : lines)
            if (l["ev"] == "log" && l["text"].get<std::string>().rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
};
