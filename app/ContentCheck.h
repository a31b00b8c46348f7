#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "data/Catalogues.h"

// Everything `validate` checks in a content directory: the catalogues and their rules, every
// template, vector sprite, skeleton and scene. The window commands run it too, before opening a
// window on content that could only show a black screen.
struct ContentCheck {
    std::filesystem::path dir;
    bool found = false;  // the directory exists
    std::vector<std::string> problems;
    std::unique_ptr<Catalogues> catalogues;  // null when the catalogues did not load

    bool ok() const { return found && problems.empty() && catalogues; }

    static ContentCheck Run(const std::filesystem::path& dir);
    // The window commands' check before a window opens: skipped when the content's files and the
    // program are as they were when it last passed (the data folder's content-checked), as it costs
    // tens of milliseconds before the first frame. 0 when the content may be shown; else the problems
    // are on `err` and the result is the refusal code.
    static int AtLaunch(const std::filesystem::path& dir, std::ostream& err);

    // When the content is not usable: one line per problem on `problems`, then a summary line on
    // `summary` ("content rejected: N problem(s)", or the directory that does not exist).
    void Report(std::ostream& problemLines, std::ostream& summary) const;
    // The exit code of a command refusing this content: 1 for problems, 2 when the directory is missing.
    int RefusalCode() const { return found ? 1 : 2; }
};
