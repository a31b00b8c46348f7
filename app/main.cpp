#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string_view>

#include "app/Command.h"
#include "app/WindowCommands.h"
#include "app/WindowModule.h"

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

namespace {

// A command line is wrongly formed (unknown option, missing value): the same code as the commands'
// own "cannot run this" exit.
constexpr int kUsageError = 2;

// What the command printed must have reached its reader: output to a full disk or a closed pipe is
// a failure, not a success with the lines lost.
int OutputWritten(int code) {
    errno = 0;
    std::cout.flush();
    bool flushed = std::fflush(stdout) == 0;
    int error = errno;
    if (flushed && !std::ferror(stdout) && std::cout.good()) return code;
    std::cerr << "lanehold: the output could not be written (" << (error ? std::strerror(error) : "write failed")
              << ")\n";
    return code == 0 ? 1 : code;
}

}  // namespace

int main(int argc, char** argv) {
    // The executable's own commands (sim, validate), the help and the version run without the window
    // module and SDL; anything else (play, gallery, no command at all) loads the module first.
    std::string_view first = argc > 1 ? argv[1] : "";
    bool own = first == "-h" || first == "--help" || first == "--version" ||
               std::any_of(Commands().begin(), Commands().end(), [&](auto& c) { return c.name == first; });
    if (!own && !LoadWindowModule()) return 1;

    // Without a command the options are play's: `lanehold --offscreen` is `lanehold play --offscreen`.
    std::vector<char*> args(argv, argv + argc);
    bool commandNamed = own || std::any_of(std::begin(kWindowCommands), std::end(kWindowCommands),
                                           [&](const WindowCommand& w) { return first == w.name; });
    std::string play = kPlayCommand.name;
    if (!commandNamed && first.starts_with('-')) args.insert(args.begin() + 1, play.data());

    CLI::App app{"lanehold: a lane-defence game. Without a subcommand it starts the game."};
    app.set_version_flag("--version", "lanehold " LANEHOLD_VERSION);
    app.require_subcommand(0, 1);
    app.footer("The game's own options (--level, --start, --demo, --lang, --offscreen, --screenshot ...): "
               "lanehold play --help.");
    std::vector<Command> commands = Commands();
    // Without the module the window commands are still listed in the help; naming one loads it.
    for (const WindowCommand& w : kWindowCommands)
        if (std::none_of(commands.begin(), commands.end(), [&](auto& c) { return c.name == w.name; }))
            commands.push_back({w.name, w.help, nullptr});
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    std::map<CLI::App*, std::function<int()>> runners;
    for (auto& c : commands) {
        CLI::App* sub = app.add_subcommand(c.name, c.help);
        if (c.setup) runners[sub] = c.setup(*sub);
    }
    try {
        app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : kUsageError;
    }
    for (auto& [sub, run] : runners)
        if (sub->parsed()) return OutputWritten(run());
    for (auto& [sub, run] : runners)
        if (sub->get_name() == kPlayCommand.name) return OutputWritten(run());
    std::cout << app.help();
    return OutputWritten(0);
}
