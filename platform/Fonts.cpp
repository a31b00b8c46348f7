/*
 * Finds the font files at start-up and opens them on demand with SDL_ttf. Load settles the paths
 * for Latin, bold Latin and Chinese text and has to run before Get, which picks a path and opens
 * the font from bytes that File reads once per path. Fonts and bytes are both cached, failures
 * included, so a bad font file is not read and reported again at each request.
 */
#include "platform/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/Log.h"

namespace {

// The file fontconfig picks for a family, if that family really exists (it always picks something).
std::string Match(const char* family, bool bold) {
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return found;
    if (bold) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* name = nullptr;
        // The family must match by name, since a substitute could lack the needed characters. The
        // strings belong to the match, so the path is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(name)) == family)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

std::string Find(const char* family, bool bold, const char* debianPath) {
    std::error_code ec;
    if (std::filesystem::exists(debianPath, ec)) return debianPath;
    return Match(family, bold);
}

}  // namespace

Fonts::~Fonts() {
    // Runs before the members are destroyed, so the fonts close while the bytes they read from
    // still exist.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
}

bool Fonts::Load() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::LogError(std::string("cannot start the font library: ") + TTF_GetError());
        return false;
    }
    latin_ = Find("DejaVu Sans", false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    latinBold_ = Find("DejaVu Sans", true, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    chinese_ = Find("WenQuanYi Micro Hei", false, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    if (latin_.empty())
        engine::LogWarning(
            "font missing: DejaVu Sans (install fonts-dejavu-core); Latin text cannot be drawn");
    if (chinese_.empty())
        engine::LogWarning(
            "font missing: WenQuanYi Micro Hei (install fonts-wqy-microhei); Chinese text cannot be drawn");
    // Bold Latin text falls back to the regular face, so a missing bold file does not affect the
    // result below.
    if (latinBold_.empty()) latinBold_ = latin_;
    return !latin_.empty() && !chinese_.empty();
}

const std::vector<unsigned char>* Fonts::File(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) {
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) bytes.clear();
        if (bytes.empty()) engine::LogWarning("cannot read font " + path);
        it = files_.emplace(path, std::move(bytes)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

TTF_Font* Fonts::Get(bool chinese, int pixelSize, bool bold, int outline) {
    // Bold and outline are part of the key because they are set on the font object itself, so
    // sharing one would change the other's text.
    auto key = std::make_tuple(chinese, pixelSize, bold, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string& path = chinese ? chinese_ : bold ? latinBold_ : latin_;
    TTF_Font* font = nullptr;
    if (const std::vector<unsigned char>* bytes = path.empty() ? nullptr : File(path)) {
        // SDL reads these bytes in place without a copy, so the entry in files_ must stay
        // unchanged while the font is open. The 1 passed on makes SDL_ttf close the stream itself,
        // even on failure, and the 0 picks the first face of a collection.
        SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        font = memory ? TTF_OpenFontIndexRW(memory, 1, pixelSize, 0) : nullptr;
        if (!font) engine::LogWarning("cannot open font " + path + ": " + TTF_GetError());
    }
    if (font) {
        // The Chinese face has no bold cut: let the library embolden it.
        if (bold && chinese) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    open_[key] = font;
    return font;
}
