/*
 * Registers the sim subcommand as static objects are built, with no call from main.
 */
#include <iostream>
#include <memory>

#include "app/Command.h"
#include "app/ContentDir.h"
#include "sim/SimRunner.h"

namespace {

const CommandRegistrar kSim("sim", "Run a scripted battle headless and print one JSON event per line",
                            [](CLI::App& app) -> std::function<int()> {
                                // Shared, because setup returns before parsing fills the string,
                                // and the runner reads it later still.
                                auto file = std::make_shared<std::string>();
                                app.add_option("SCENARIO", *file, "scenario file (JSON)")->required();
                                return [file] { return RunScenarioFile(*file, DefaultContentDir(), std::cout, std::cerr); };
                            });

}  // namespace
