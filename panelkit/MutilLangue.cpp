/*
 * Loads the key-to-text table, checks it, caches it per engine and copies it into the stored
 * settings in one language. Text is the reading path: it makes sure the copy was written, then
 * looks in the settings, then in the table. EngineTable holds the cache and the flags for both
 * one-time steps.
 */
#include "panelkit/MutilLangue.h"

#include <set>

#include "data/RecordFile.h"
#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace {

void CheckEntries(const MutilLangue& table, std::vector<std::string>& problems) {
    std::set<std::string, std::less<>> seen;
    // Problems are collected, not thrown, so one pass reports every bad entry by its index and
    // field.
    auto problem = [&](size_t i, const char* field, const std::string& what) {
        problems.push_back(std::string(MutilLangue::kFile) + ": langs[" + std::to_string(i) + "]: field \"" +
                           field + "\": " + what);
    };
    for (size_t i = 0; i < table.langs.size(); ++i) {
        const MutilLangue::Lang& l = table.langs[i];
        if (l.key.empty()) problem(i, "key", "must not be empty");
        else if (!seen.insert(l.key).second) problem(i, "key", "\"" + l.key + "\" is already an earlier entry's key");
        if (l.enLang.empty()) problem(i, "enLang", "must not be empty");
        if (l.chLang.empty()) problem(i, "chLang", "must not be empty");
    }
}

struct EngineTable {
    bool loaded = false;
    bool written = false;  // into this engine's stored settings, in this run's language
    std::unique_ptr<MutilLangue> table;
};

}  // namespace

std::unique_ptr<MutilLangue> MutilLangue::Load(engine::Resources& files, std::vector<std::string>& problems) {
    auto table = std::make_unique<MutilLangue>();
    // The caller's list may already hold problems from elsewhere, so only growth during this load
    // counts as failure.
    size_t before = problems.size();
    RecordFile::Load(files, kFile, "langs", table->langs, {"key", "enLang", "chLang"}, problems);
    CheckEntries(*table, problems);
    if (problems.size() != before) return nullptr;
    return table;
}

const MutilLangue* MutilLangue::Shared(engine::Engine& engine) {
    auto& mine = engine.Context<EngineTable>();
    if (mine.loaded) return mine.table.get();
    // Set before reading, so a broken table is neither read nor logged again; later calls get the
    // cached null.
    mine.loaded = true;
    std::vector<std::string> problems;
    mine.table = Load(engine.resources(), problems);
    for (auto& p : problems) engine::LogWarning(p);
    return mine.table.get();
}

const MutilLangue::Lang* MutilLangue::Find(std::string_view key) const {
    for (const Lang& l : langs)
        if (l.key == key) return &l;
    return nullptr;
}

const std::string& MutilLangue::TextFor(const Lang& lang, engine::Engine& engine) {
    // An engine without a locale counts as English here, while any language other than English
    // gets the Chinese text.
    bool english = !engine.locale || engine.locale->language == engine::Language::English;
    return english ? lang.enLang : lang.chLang;
}

std::string MutilLangue::Text(engine::Engine& engine, std::string_view key) {
    WriteOnce(engine);
    // A stored string wins over the table. A key stored with another type is passed over, and a
    // key found nowhere comes back as its own text.
    if (engine.prefs && engine.prefs->TypeOf(key) == engine::PrefType::String) return engine.prefs->GetString(key);
    if (const MutilLangue* table = Shared(engine))
        if (const Lang* l = table->Find(key)) return TextFor(*l, engine);
    return std::string(key);
}

void MutilLangue::WriteTo(engine::Engine& engine) const {
    // Without a settings store the written flag stays false, so WriteOnce tries again on the next
    // call.
    if (!engine.prefs) return;
    for (const Lang& l : langs) engine.prefs->SetString(l.key, TextFor(l, engine));
    engine.Context<EngineTable>().written = true;
}

void MutilLangue::WriteOnce(engine::Engine& engine) {
    if (engine.Context<EngineTable>().written) return;
    if (const MutilLangue* table = Shared(engine)) table->WriteTo(engine);
}

void MutilLangue::WriteShared(engine::Engine& engine) {
    if (const MutilLangue* table = Shared(engine)) table->WriteTo(engine);
}
