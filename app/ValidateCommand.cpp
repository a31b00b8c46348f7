/*
 * Adds the `validate` subcommand, which runs ContentCheck::Run on a directory and turns the result
 * into output and an exit code. Problem lines go to standard output and the summary to standard
 * error, so the list can be piped on its own.
 */
#include <filesystem>
#include <iostream>

#include "app/Command.h"
#include "app/ContentCheck.h"
#include "app/ContentDir.h"

namespace {

// Exit codes: 0 content ok, 1 content with problems, 2 no such directory.
int Validate(const std::filesystem::path& content) {
    ContentCheck check = ContentCheck::Run(content);
    if (!check.ok()) {
        check.Report(std::cout, std::cerr);
        return check.RefusalCode();
    }
    // Not null here, as ok() tests the pointer too.
    const Catalogues& c = *check.catalogues;
    std::cout << "content ok: " << c.plants.plants.size() << " plants, " << c.monters.monters.size()
              << " monsters, " << c.levels.levels.size() << " levels, " << c.shop.itemsShop.size() << " skills\n";
    return 0;
}

const CommandRegistrar kValidate("validate", "Check a content directory (default: the shipped content/)",
                                 [](CLI::App& app) -> std::function<int()> {
                                     // Shared with the returned lambda, because parsing fills it
                                     // in after this setup has returned.
                                     auto dir = std::make_shared<std::string>();
                                     app.add_option("DIR", *dir, "content directory");
                                     return [dir] { return Validate(dir->empty() ? DefaultContentDir() : std::filesystem::path(*dir)); };
                                 });

}  // namespace
