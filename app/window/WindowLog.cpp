/*
 * Routes the engine's log lines to a file in the data folder and to stderr for as long as a
 * WindowLog lives. The constructor puts its sink in place and keeps the previous one, which the
 * destructor restores. A file that cannot be opened does not stop the command.
 */
#include "app/window/WindowLog.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/DataFolder.h"
#include "engine/PrefsLocation.h"

namespace {

std::string LocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void ToStderr(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

WindowLog::WindowLog(std::string_view command, bool verbose) {
    std::string problem;
    if (auto folder = engine::DataFolder(kDataFolder, std::getenv, &problem)) {
        file_ = std::make_unique<engine::LogFile>(*folder / kFileName, kCapBytes);
        if (file_->Open(&problem)) {
            file_->Write(LocalTime() + " lanehold " LANEHOLD_VERSION " " + std::string(command) + " started");
        } else {
            problem = "cannot write " + file_->path().string() + " (" + problem + ")";
            file_.reset();
        }
    } else {
        problem = "no place for " + std::string(kFileName) + " (" + problem + ")";
    }
    // The sink borrows this pointer from file_; the destructor's body replaces the sink before the
    // members are destroyed.
    engine::LogFile* file = file_.get();
    previous_ = engine::SetLogSink([file, verbose](engine::Severity severity, std::string_view line) {
        if (file) file->Write(LocalTime() + " " + engine::SeverityName(severity) + ": " + std::string(line));
        if (verbose || severity != engine::Severity::Info) ToStderr(line);
    });
    // Sent after the sink is in place, so as a warning it reaches stderr even without --verbose.
    if (!file_) engine::LogWarning("log: " + problem + "; --verbose shows every line here");
}

WindowLog::~WindowLog() { engine::SetLogSink(std::move(previous_)); }
