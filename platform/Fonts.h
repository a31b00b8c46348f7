#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

// The two faces the game writes with: a Latin one (DejaVu Sans) and one for Chinese (WenQuanYi Micro
// Hei, face 0), found through fontconfig or the usual Debian paths, opened per pixel size on demand.
class Fonts {
public:
    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False, with one log line per missing face, when a face cannot be found.
    bool Load();
    // Null when the face is missing or cannot be opened at that size.
    TTF_Font* Get(bool chinese, int pixelSize, bool bold, int outline);

    const std::string& latinPath() const { return latin_; }
    const std::string& chinesePath() const { return chinese_; }

private:
    std::string latin_, latinBold_, chinese_;
    std::map<std::tuple<bool, int, bool, int>, TTF_Font*> open_;
};
