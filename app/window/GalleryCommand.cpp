/*
 * Registers the gallery command and runs it. Options are parsed into a shared GalleryArgs, which
 * the returned function hands to RunGallery. That checks the content, opens a window on a new
 * engine, and only then fills the gallery. While the window runs, it reaches the gallery through
 * its overlay and event handler lists.
 */
#include <iostream>

#include "app/Command.h"
#include "app/ContentCheck.h"
#include "app/ContentDir.h"
#include "app/WindowCommands.h"
#include "app/window/Gallery.h"
#include "app/window/WindowFlags.h"
#include "app/window/WindowLog.h"
#include "engine/Engine.h"

namespace {

// Enough figures to bring any frame rate down; each costs memory, so there is a ceiling.
constexpr int kMaxCrowd = 5000;

struct GalleryArgs {
    WindowFlags flags;
    std::string content;
    int page = 1;
    int crowd = 0;
    std::string item;
};

int RunGallery(GalleryArgs& args) {
    WindowLog log(kGalleryCommand.name, args.flags.verbose);
    std::filesystem::path content = args.content.empty() ? DefaultContentDir() : std::filesystem::path(args.content);
    if (int refused = ContentCheck::AtLaunch(content, std::cerr)) return refused;
    engine::Engine engine({content});
    Gallery gallery(engine, content);
    args.flags.window.title = "Lanehold gallery";
    GameWindow window(args.flags.window);
    if (!window.Open(engine)) return 1;
    // When several options are given, a crowd wins over an item, and an item over a page.
    if (args.crowd > 0) {
        gallery.ShowCrowd(args.crowd);
    } else if (!args.item.empty()) {
        if (!gallery.ShowItem(args.item)) {
            std::cerr << "no sprite or skeleton \"" << args.item << "\" in " << content.string() << "\n";
            return 1;
        }
    } else {
        // --page counts from 1 and the gallery from 0, so the default of 1 shows page 0.
        gallery.ShowPage(args.page - 1);
    }
    window.overlays.push_back([&](Graphics& g) { gallery.DrawLabels(g); });
    window.eventHandlers.push_back([&](const SDL_Event& e) {
        // With a crowd no key is handled here, Escape included.
        if (e.type != SDL_KEYDOWN || args.crowd > 0) return false;
        int n = gallery.pageCount();
        if (e.key.keysym.sym == SDLK_RIGHT || e.key.keysym.sym == SDLK_PAGEDOWN) gallery.ShowPage((gallery.page() + 1) % n);
        else if (e.key.keysym.sym == SDLK_LEFT || e.key.keysym.sym == SDLK_PAGEUP) gallery.ShowPage((gallery.page() + n - 1) % n);
        else if (e.key.keysym.sym == SDLK_ESCAPE) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        } else return false;
        return true;
    });
    return window.Run(engine);
}

const CommandRegistrar kGallery(kGalleryCommand.name, kGalleryCommand.help, [](CLI::App& app) {
    // The returned function holds its own reference, so the parsed values outlive this callback.
    auto args = std::make_shared<GalleryArgs>();
    AddWindowOptions(app, args->flags);
    app.add_option("--content", args->content, "Content directory (default: the shipped one)");
    app.add_option("--page", args->page, "Page to open first (from 1)")->check(CLI::PositiveNumber);
    app.add_option("--item", args->item, "Show only this sprite or skeleton, large (e.g. skeletons/Sun)");
    app.add_option("--crowd", args->crowd, "Show this many animated skeletons at game zoom instead (for --stats)")
        ->check(CLI::Range(0, kMaxCrowd));
    return std::function<int()>([args] { return RunGallery(*args); });
});

}  // namespace
