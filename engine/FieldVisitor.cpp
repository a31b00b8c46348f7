/*
 * Resolves object paths, remaps pointers from a prototype to its clone, and reads colours and
 * object references out of JSON. An object reference is not looked up while it is read: a closure
 * goes into the context's deferred list, and running it later calls Resolve and writes the field.
 * Problems are added to the context as text and the visit carries on, so one load can report
 * several.
 */
#include "engine/FieldVisitor.h"

#include <algorithm>
#include <cstdio>

namespace engine {

// Without a template root the first path part picks a scene root: "A/B/C" looks for "B/C" below a
// root named A. Roots may share a name, so a failed search below one moves on to the next.
Object* LoadContext::Resolve(const Object*, const std::string& path) const {
    if (root) {
        Transform* t = root->transform.Find(path);
        return t ? &t->object() : nullptr;
    }
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (Object* r : sceneRoots) {
        if (r->name != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform.Find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
}

Object* CloneMap::Map(Object* o) const {
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i] == o) return to[i];
    return o;
}

// Finds the component by its position in the owner's list, so a clone must keep its components in
// the prototype's order.
Component* CloneMap::Map(Component* c) const {
    if (!c) return nullptr;
    Object* owner = &c->gameObject();
    Object* mapped = Map(owner);
    if (mapped == owner) return c;
    auto& source = owner->components();
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i].get() == c) return mapped->components()[i].get();
    return nullptr;
}

void LoadContext::Error(const std::string& where, const std::string& field, const std::string& what) {
    std::string line = file;
    if (!where.empty()) line += ": " + where;
    if (!field.empty()) line += ": field \"" + field + "\"";
    line += ": " + what;
    errors.push_back(std::move(line));
}

void FieldVisitor::Load(const json& j, Color& v, const std::string& f) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (auto& e : j)
            if (!e.is_number()) return Fail(f, "colour components must be numbers 0..1");
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        if (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
        } else if (s.size() == 9 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4) {
        } else {
            return Fail(f, "expected #rrggbb or #rrggbbaa");
        }
        // Six digits leave a at 255, so "#ff8000" gives 1, about 0.5, 0 and alpha 1.
        v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    Fail(f, "expected a colour");
}

void FieldVisitor::Load(const json& j, ObjRef& v, const std::string& f) {
    if (j.is_null()) {
        v = ObjRef();
        return;
    }
    if (!j.is_string() || !ctx_) return Fail(f, "expected an object path");
    std::string path = j.get<std::string>();
    LoadContext* ctx = ctx_;
    Object* owner = owner_;
    std::string where = where_;
    // Everything is captured by value except v, because the visitor may be gone when this runs.
    // The field itself must stay at the same address until then. A failed lookup still overwrites
    // it, with a null object.
    ctx_->deferred.push_back([ctx, owner, path, where, f, &v] {
        Object* o = ctx->Resolve(owner, path);
        if (!o) ctx->Error(where, f, "no object at path \"" + path + "\"");
        v = ObjRef(o);
    });
}

// Call this after the fields were visited: seen_ then holds each name asked for, even those the
// node lacks.
void FieldVisitor::CheckUnknown(std::initializer_list<const char*> alsoAllowed) {
    if (mode_ != Mode::Load || !node_->is_object()) return;
    for (auto& [key, value] : node_->items()) {
        if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) continue;
        if (hidden_ && key == hidden_) continue;
        bool allowed = false;
        for (const char* a : alsoAllowed)
            if (key == a) allowed = true;
        if (allowed) continue;
        Fail(key, "unknown field");
        if (ctx_) ++ctx_->unknownFields;
    }
}

}  // namespace engine
