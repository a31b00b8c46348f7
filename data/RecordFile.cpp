/*
 * Turns a record file into JSON, finds the one list it holds and checks the keys a record must
 * carry. Load calls Parse first, then TheList, then RequireKeys for each record that is an object.
 * Parse writes straight to the caller's errors because Load has no context yet at that point; the
 * other two report through the context.
 */
#include "data/RecordFile.h"

#include "engine/JsonReader.h"
#include "engine/Resources.h"

void RecordFile::RequireKeys(const json& node, std::initializer_list<const char*> keys, engine::LoadContext& ctx,
                             const std::string& where) {
    // A key whose value is null counts as present here.
    for (const char* k : keys)
        if (!node.contains(k)) ctx.Error(where, k, "missing");
}

bool RecordFile::Parse(engine::Resources& res, const char* file, json& doc, std::vector<std::string>& errors) {
    std::string why;
    auto text = res.LoadText(file, &why);
    if (!text) {
        errors.push_back(std::string(file) + ": " + (why == "does not exist" ? std::string("missing") : why));
        return false;
    }
    // Measured on the raw text, so a file that nests too deeply is turned away before a parser
    // builds it; a depth of exactly kMaxJsonDepth passes.
    if (engine::JsonReader::Depth(*text) > engine::Resources::kMaxJsonDepth) {
        errors.push_back(std::string(file) + ": nests deeper than " + std::to_string(engine::Resources::kMaxJsonDepth) +
                         " levels");
        return false;
    }
    try {
        // The library reads what the quick reader leaves, and words the error when there is one.
        if (!engine::JsonReader::TryParse(*text, doc)) doc = json::parse(*text);
    } catch (const json::exception& e) {
        // The library's message names line and column; its "[json.exception...]" prefix helps nobody.
        std::string what = e.what();
        if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        errors.push_back(std::string(file) + ": not valid JSON: " + what);
        return false;
    }
    return true;
}

RecordFile::json* RecordFile::TheList(json& doc, const char* key, engine::LoadContext& ctx) {
    if (!doc.is_object()) {
        ctx.Error("", "", std::string("expected an object {\"") + key + "\": [...]}");
        return nullptr;
    }
    for (auto& [k, v] : doc.items())
        if (k != key) {
            ctx.Error("", k, "unknown field");
            // Counted beside its error line, so Load, which compares the two totals, still
            // succeeds when unknown keys are the only problem.
            ++ctx.unknownFields;
        }
    auto it = doc.find(key);
    if (it == doc.end()) {
        ctx.Error("", key, "missing");
        return nullptr;
    }
    if (!it->is_array()) {
        ctx.Error("", key, std::string("expected a list, found ") + it->type_name());
        return nullptr;
    }
    // Points into doc, so it is valid only while doc lives unchanged.
    return &*it;
}
