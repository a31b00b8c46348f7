#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldVisitor.h"

namespace engine {
class Engine;
class Resources;
}  // namespace engine

// The language table: every text a player reads that is not written into a template (plant, monster
// and skill names and descriptions), by key, in English and Chinese. It is written into the stored
// settings in this run's language before the first text is read from there (whichever scene comes
// first), and again each time the home scene starts; readers take a text from there by its key.
class MutilLangue {
public:
    struct Lang {
        std::string key;
        std::string enLang;
        std::string chLang;
        void Fields(engine::FieldVisitor& v) { v("key", key)("enLang", enLang)("chLang", chLang); }
    };
    std::vector<Lang> langs;

    static constexpr const char* kFile = "data/language.json";

    // Reads and checks the table: every entry has a key, no key twice, both texts non-empty. Null, with
    // one line per problem ("data/language.json: langs[3]: field \"chLang\": ..."), when it has any.
    static std::unique_ptr<MutilLangue> Load(engine::Resources& files, std::vector<std::string>& problems);
    // The table of `engine`'s content, read at first use; null (problems logged once) when broken.
    static const MutilLangue* Shared(engine::Engine& engine);

    const Lang* Find(std::string_view key) const;

    // The text for `key` as this run writes it; the key itself when the table has none.
    static std::string Text(engine::Engine& engine, std::string_view key);
    // Writes the shared table into `engine`'s stored settings unless this run already did, so that no
    // reader meets the texts of another run's language or none at all.
    static void WriteOnce(engine::Engine& engine);
    // The home scene's rule: the English text on an English device, the Chinese one otherwise.
    static const std::string& TextFor(const Lang& lang, engine::Engine& engine);
    // Writes every entry into the stored settings, in order, by that rule.
    void WriteTo(engine::Engine& engine) const;
    // Writes the shared table whether or not this run wrote it already, as the home scene does.
    static void WriteShared(engine::Engine& engine);
};
