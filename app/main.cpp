#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <map>

#include "app/Command.h"

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

int main(int argc, char** argv) {
    CLI::App app{"lanehold: a lane-defence game. Without a subcommand it starts the game."};
    app.require_subcommand(0, 1);
    auto& commands = Commands();
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    std::map<CLI::App*, std::function<int()>> runners;
    for (auto& c : commands) {
        CLI::App* sub = app.add_subcommand(c.name, c.help);
        runners[sub] = c.setup(*sub);
    }
    CLI11_PARSE(app, argc, argv);
    for (auto& [sub, run] : runners)
        if (sub->parsed()) return run();
    for (auto& [sub, run] : runners)
        if (sub->get_name() == "play") return run();
    std::cout << app.help();
    return 0;
}
