#pragma once

// The commands that open a window. They are built into the window module beside the executable and
// register themselves when it is loaded; their one-line help is kept here so that `lanehold --help`
// lists them without loading SDL.
struct WindowCommand {
    const char* name;
    const char* help;
};

inline constexpr WindowCommand kPlayCommand{"play", "Start the game (the default)"};
inline constexpr WindowCommand kGalleryCommand{"gallery", "Show every sprite and skeleton of the content, animated"};
inline constexpr WindowCommand kClassicCommand{"classic", "Start the game in the older flow, at its loading scene"};
inline constexpr WindowCommand kWindowCommands[] = {kPlayCommand, kGalleryCommand, kClassicCommand};
