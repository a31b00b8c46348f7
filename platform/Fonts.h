#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

// The two faces the game writes with: a Latin one (DejaVu Sans) and one for Chinese (WenQuanYi Micro
// Hei, face 0), found through fontconfig or the usual Debian paths, opened per pixel size on demand.
// Each face's file is read into memory once and every size opens from there: a font opened from its
// file keeps a descriptor, and a process whose descriptor table grows past 64 entries while other
// threads run stalls for a kernel grace period (about 20 ms, a dropped frame during a zoom).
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
    // The file's bytes, read on first use; null when it cannot be read (logged once).
    const std::vector<unsigned char>* File(const std::string& path);

    std::string latin_, latinBold_, chinese_;
    std::map<std::string, std::vector<unsigned char>> files_;  // outlives the fonts opened from it
    std::map<std::tuple<bool, int, bool, int>, TTF_Font*> open_;
};
