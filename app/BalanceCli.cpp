/*
 * Registers the `balance` subcommand during static initialisation. Its setup declares the options
 * and returns a callable that fills in the paths, hands everything to BalanceCommand::Run and
 * gives back its result as the command's code.
 */
#include <iostream>
#include <memory>

#include "app/Command.h"
#include "app/ContentDir.h"
#include "sim/BalanceCommand.h"
#include "sim/BalanceLineup.h"

namespace {

const CommandRegistrar kBalance(
    "balance", "Play the lineups over levels and seeds and measure each level against its difficulty bands",
    [](CLI::App& app) -> std::function<int()> {
        // Held by shared_ptr because CLI11 writes into these values while parsing, after this
        // setup has returned; the copies in the returned lambda keep them alive until the command
        // has run.
        auto o = std::make_shared<BalanceCommand::Options>();
        auto content = std::make_shared<std::string>();
        auto out = std::make_shared<std::string>("balance");
        auto keep = std::make_shared<std::string>();
        app.add_option("--levels", o->levels, "levels to play, e.g. 1-10 or 1,4,7-9 (default: every level)");
        app.add_option("--seeds", o->seeds, "seeds 1 to N per level and lineup")->capture_default_str();
        app.add_option("--lineups", o->lineups, "comma-separated, of " + BalanceLineup::List() + " (default: all)");
        app.add_option("--out", *out, "folder for balance.html and balance.json; \"\" for none")->capture_default_str();
        app.add_option("--jobs", o->jobs, "battles at once (default: one per core)");
        app.add_option("--keep", *keep, "also write each battle's scenario to this folder");
        app.add_option("--content", *content, "content directory (default: the shipped content/)");
        return [o, content, out, keep] {
            // Decided when the command runs, since the string is not yet parsed during setup.
            o->content = content->empty() ? DefaultContentDir() : std::filesystem::path(*content);
            o->out = *out;
            o->keep = *keep;
            return BalanceCommand::Run(*o, std::cout, std::cerr);
        };
    });

}  // namespace
