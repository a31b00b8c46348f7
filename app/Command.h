#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

// Subcommands of `lanehold` register themselves from their own file (the window commands as the
// window module loads).
struct Command {
    std::string name;
    std::string help;
    // Declares the subcommand's options and returns what runs it (its exit code).
    std::function<std::function<int()>(CLI::App&)> setup;
};

std::vector<Command>& Commands();

struct CommandRegistrar {
    CommandRegistrar(std::string name, std::string help, std::function<std::function<int()>(CLI::App&)> setup) {
        Commands().push_back({std::move(name), std::move(help), std::move(setup)});
    }
};
