#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"

namespace engine {
class Resources;
}

// A content file of records, {"<key>": [records...]}: the catalogues and the language table. Problems are
// lines naming the file, the record and the field ("<file>: <key>[i]: field \"<name>\": <what>").
struct RecordFile {
    using json = engine::json;
    using Nested = std::function<void(const json& record, const std::string& where, engine::LoadContext& ctx)>;

    static void RequireKeys(const json& node, std::initializer_list<const char*> keys, engine::LoadContext& ctx,
                            const std::string& where);
    // The file's JSON; false, with one line, when it is missing or not valid JSON.
    static bool Parse(engine::Resources& res, const char* file, json& doc, std::vector<std::string>& errors);

    // Reads `file` into `records`. Every record is checked for the keys it must carry and for unknown
    // ones; `nested` adds checks of a record's inner lists. True when no problem but unknown keys was
    // found: records that only carry an unknown key are as written and may still be judged.
    template <class Record>
    static bool Load(engine::Resources& res, const char* file, const char* key, std::vector<Record>& records,
                     std::initializer_list<const char*> required, std::vector<std::string>& errors,
                     const Nested& nested = {}) {
        json doc;
        if (!Parse(res, file, doc, errors)) return false;
        engine::LoadContext ctx;
        ctx.file = file;
        json* list = TheList(doc, key, ctx);
        if (list) {
            records.assign(list->size(), Record{});
            for (size_t i = 0; i < list->size(); ++i) {
                json& node = (*list)[i];
                std::string where = std::string(key) + "[" + std::to_string(i) + "]";
                if (!node.is_object()) {
                    ctx.Error(where, "", std::string("expected an object, found ") + node.type_name());
                    continue;
                }
                RequireKeys(node, required, ctx, where);
                engine::FieldVisitor v(engine::FieldVisitor::Mode::Load, node, &ctx, where);
                records[i].Fields(v);
                v.CheckUnknown();
                if (nested) nested(node, where, ctx);
            }
        }
        for (auto& e : ctx.errors) errors.push_back(e);
        return ctx.errors.size() == ctx.unknownFields;
    }

private:
    // The record list under `key`, or null; the file's other keys are unknown fields.
    static json* TheList(json& doc, const char* key, engine::LoadContext& ctx);
};
