#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {

using json = nlohmann::json;

// Names of an enumeration's values, index = value: declare next to the enum with ENGINE_ENUM_NAMES.
template <class E>
struct EnumNames;

#define ENGINE_ENUM_NAMES(E, ...)                                       \
    template <>                                                         \
    struct engine::EnumNames<E> {                                       \
        static constexpr const char* kNames[] = {__VA_ARGS__};          \
        static std::span<const char* const> names() { return kNames; } \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names(); };

class FieldVisitor;
template <class T>
concept Record = requires(T t, FieldVisitor& v) { t.Fields(v); };

// A file that a field names. The load only notes it; the checks see that it exists.
struct FileReference {
    enum class Kind { Template, Sprite, Skeleton, Sound };
    Kind kind;
    std::string where, field, path;
};

// What a load needs to resolve references once the whole tree exists, and where it reports problems.
struct LoadContext {
    std::string file;                       // for error lines
    Object* root = nullptr;                 // template root; paths are relative to it
    std::vector<Object*> sceneRoots;        // for scenes: first path part names a root
    std::vector<std::function<void()>> deferred;
    std::vector<std::string> errors;
    // How many of the errors are unknown keys: those leave every field that was read as it was read.
    size_t unknownFields = 0;
    std::vector<FileReference> references;  // every non-empty file path a field names
    Object* Resolve(const Object* from, const std::string& path) const;
    void Error(const std::string& where, const std::string& field, const std::string& what);
};

// Which of a prototype's objects stand for which of its clone's (same index, same place in the tree).
struct CloneMap {
    std::span<Object* const> from;
    std::vector<Object*> to;
    // Objects and components outside the prototype map to themselves.
    Object* Map(Object* o) const;
    Component* Map(Component* c) const;
    template <class C>
    C* MapAs(C* c) const {
        Component* m = Map(static_cast<Component*>(c));
        return m == c ? c : dynamic_cast<C*>(m);
    }
};

// One field as a Capture visit found it, for copying into the same field of another instance.
struct FieldSlot {
    const char* name;
    const std::type_info* type;
    const void* value;
    bool (*copy)(void* to, const void* from, const CloneMap& map);
};

// Visits the fields one component (or record) declares. In Load mode it reads them from a JSON
// object and reports type errors and unknown keys; in Dump mode it writes them to one. Template
// clones use the other two: Capture lists the fields of one instance, Copy gives another instance
// of the same class those values, references remapped into the clone.
class FieldVisitor {
public:
    enum class Mode { Load, Dump, Capture, Copy };

    FieldVisitor(Mode mode, json& node, LoadContext* ctx = nullptr, std::string where = {}, Object* owner = nullptr)
        : mode_(mode), node_(&node), ctx_(ctx), where_(std::move(where)), owner_(owner) {}
    // Load mode over a node it only reads: no copy of the node is needed.
    FieldVisitor(const json& node, LoadContext* ctx, std::string where = {}, Object* owner = nullptr)
        : FieldVisitor(Mode::Load, const_cast<json&>(node), ctx, std::move(where), owner) {}
    // Capture mode: appends every visited field to `out`; the slots point into the visited instance.
    explicit FieldVisitor(std::vector<FieldSlot>& out) : mode_(Mode::Capture), captured_(&out) {}
    // Copy mode: each visited field takes the value of the next slot, which must have its name and type.
    FieldVisitor(std::span<const FieldSlot> from, const CloneMap& map)
        : mode_(Mode::Copy), next_(from.data()), end_(from.data() + from.size()), map_(&map) {}

    Mode mode() const { return mode_; }
    // The visit writes the fields (Load and Copy), so a class may settle derived values here.
    bool loading() const { return mode_ == Mode::Load || mode_ == Mode::Copy; }
    // Copy mode: the visit met exactly the captured fields, in order, and copied them all.
    bool CopiedAll() const { return !copyFailed_ && next_ == end_; }

    template <class T>
    FieldVisitor& operator()(const char* name, T& value) {
        switch (mode_) {
        case Mode::Dump: (*node_)[name] = Dump(value); return *this;
        case Mode::Capture: captured_->push_back({name, &typeid(T), &value, &CopyValue<T>}); return *this;
        case Mode::Copy: CopyInto(name, typeid(T), &value); return *this;
        case Mode::Load: break;
        }
        if (hidden_ && std::strcmp(name, hidden_) == 0) return *this;
        seen_.emplace_back(name);
        if (!node_->is_object()) return *this;
        auto it = node_->find(name);
        if (it == node_->end()) return *this;
        Load(*it, value, name);
        return *this;
    }

    // Load mode: notes that the field `name` names a file of `kind` (template and sprite fields are
    // noted by their type; a field that holds a path as text says so with this).
    void Refers(const char* name, const std::string& path, FileReference::Kind kind) {
        if (mode_ == Mode::Load && ctx_ && !path.empty()) ctx_->references.push_back({kind, where_, name, path});
    }

    // Load mode: reports every key of the node that no field claimed.
    void CheckUnknown(std::initializer_list<const char*> alsoAllowed = {});
    // Load mode: a key of the node that belongs to the loader (a template's class name), neither a
    // field nor unknown. `key` must outlive the visitor.
    void Hide(const char* key) { hidden_ = key; }

private:
    void Fail(const std::string& field, const std::string& what) {
        if (ctx_) ctx_->Error(where_, field, what);
    }

    static const char* TypeOf(const json& j) { return j.type_name(); }

    void Load(const json& j, int& v, const std::string& f) {
        if (!j.is_number_integer()) return Fail(f, std::string("expected an integer, found ") + TypeOf(j));
        // Reject rather than wrap values beyond 32 bits.
        if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(INT32_MAX)
                                   : (j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX))
            return Fail(f, "integer out of range");
        v = j.get<int>();
    }
    void Load(const json& j, float& v, const std::string& f) {
        if (j.is_number()) v = j.get<float>();
        else Fail(f, std::string("expected a number, found ") + TypeOf(j));
    }
    void Load(const json& j, double& v, const std::string& f) {
        if (j.is_number()) v = j.get<double>();
        else Fail(f, std::string("expected a number, found ") + TypeOf(j));
    }
    void Load(const json& j, bool& v, const std::string& f) {
        if (j.is_boolean()) v = j.get<bool>();
        else Fail(f, std::string("expected true or false, found ") + TypeOf(j));
    }
    void Load(const json& j, std::string& v, const std::string& f) {
        if (j.is_string()) v = j.get<std::string>();
        else Fail(f, std::string("expected a string, found ") + TypeOf(j));
    }
    void Load(const json& j, Vec2& v, const std::string& f) {
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) v = {j[0].get<float>(), j[1].get<float>()};
        else Fail(f, "expected [x, y]");
    }
    void Load(const json& j, Vec3& v, const std::string& f) {
        if (j.is_array() && (j.size() == 2 || j.size() == 3) && j[0].is_number() && j[1].is_number() &&
            (j.size() == 2 || j[2].is_number()))
            v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
        else Fail(f, "expected [x, y] or [x, y, z]");
    }
    void Load(const json& j, Color& v, const std::string& f);
    void Load(const json& j, TemplateRef& v, const std::string& f) {
        if (j.is_null()) v = TemplateRef();
        else if (j.is_string()) v = TemplateRef(j.get<std::string>());
        else return Fail(f, "expected a template path");
        if (!v.empty() && ctx_) ctx_->references.push_back({FileReference::Kind::Template, where_, f, v.path()});
    }
    void Load(const json& j, SpriteRef& v, const std::string& f) {
        if (j.is_null()) v = SpriteRef();
        else if (j.is_string()) v = SpriteRef{j.get<std::string>()};
        else return Fail(f, "expected a sprite path");
        if (!v.empty() && ctx_) ctx_->references.push_back({FileReference::Kind::Sprite, where_, f, v.path});
    }
    void Load(const json& j, ObjRef& v, const std::string& f);
    template <class T>
    void Load(const json& j, CompRef<T>& v, const std::string& f) {
        if (j.is_null()) return;
        if (!j.is_string() || !ctx_) return Fail(f, "expected an object path");
        std::string path = j.get<std::string>();
        LoadContext* ctx = ctx_;
        Object* owner = owner_;
        std::string where = where_;
        ctx_->deferred.push_back([ctx, owner, path, where, f, &v] {
            Object* o = ctx->Resolve(owner, path);
            T* c = o ? o->GetComponent<T>() : nullptr;
            if (!o) ctx->Error(where, f, "no object at path \"" + path + "\"");
            else if (!c) ctx->Error(where, f, "object \"" + path + "\" has no such component");
            else v = CompRef<T>(c);
        });
    }
    template <NamedEnum E>
    void Load(const json& j, E& v, const std::string& f) {
        auto names = EnumNames<E>::names();
        if (j.is_string()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (j.get<std::string>() == names[i]) { v = static_cast<E>(i); return; }
            Fail(f, "unknown value \"" + j.get<std::string>() + "\"");
        } else if (j.is_number_integer()) {
            v = static_cast<E>(j.get<int>());
        } else {
            Fail(f, "expected a name");
        }
    }
    template <Record T>
    void Load(const json& j, T& v, const std::string& f) {
        if (!j.is_object()) return Fail(f, "expected an object");
        FieldVisitor sub(j, ctx_, where_ + "." + f, owner_);
        v.Fields(sub);
        sub.CheckUnknown();
    }
    template <class T>
    void Load(const json& j, std::vector<T>& v, const std::string& f) {
        if (!j.is_array()) return Fail(f, "expected a list");
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Load(j[i], v[i], f + "[" + std::to_string(i) + "]");
    }

    void CopyInto(const char* name, const std::type_info& type, void* value) {
        if (copyFailed_ || next_ == end_ || *next_->type != type || std::strcmp(next_->name, name) != 0 ||
            !next_->copy(value, next_->value, *map_)) {
            copyFailed_ = true;
            return;
        }
        ++next_;
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsCompRef : std::false_type {};
    template <class T>
    struct IsCompRef<CompRef<T>> : std::true_type {};

    // Plain values are assigned; references are remapped; records and lists are copied field by field,
    // as a load would fill them: a list starts from fresh elements.
    template <class T>
    static bool CopyValue(void* to, const void* from, const CloneMap& map) {
        T& d = *static_cast<T*>(to);
        const T& s = *static_cast<const T*>(from);
        if constexpr (std::is_same_v<T, ObjRef>) {
            d = ObjRef(map.Map(s.get()));
        } else if constexpr (IsCompRef<T>::value) {
            d = T(map.MapAs(s.get()));
        } else if constexpr (Record<T>) {
            std::vector<FieldSlot> slots;
            FieldVisitor capture(slots);
            const_cast<T&>(s).Fields(capture);
            FieldVisitor copy(slots, map);
            d.Fields(copy);
            return copy.CopiedAll();
        } else if constexpr (IsVector<T>::value) {
            d.clear();
            d.resize(s.size());
            for (size_t i = 0; i < s.size(); ++i)
                if (!CopyValue<typename T::value_type>(&d[i], &s[i], map)) return false;
        } else {
            d = s;
        }
        return true;
    }

    template <class T>
    json Dump(const T& v) {
        if constexpr (std::is_same_v<T, Vec2>) return json::array({v.x, v.y});
        else if constexpr (std::is_same_v<T, Vec3>) return json::array({v.x, v.y, v.z});
        else if constexpr (std::is_same_v<T, Color>) return json::array({v.r, v.g, v.b, v.a});
        else if constexpr (std::is_same_v<T, TemplateRef>) return v.empty() ? json() : json(v.path());
        else if constexpr (std::is_same_v<T, SpriteRef>) return v.empty() ? json() : json(v.path);
        else if constexpr (std::is_same_v<T, ObjRef>) return v ? json(v->transform.Path()) : json();
        else if constexpr (requires { v.get()->gameObject(); })
            return v ? json(v->gameObject().transform.Path()) : json();
        else if constexpr (NamedEnum<T>) {
            auto names = EnumNames<T>::names();
            size_t i = static_cast<size_t>(v);
            return i < names.size() ? json(names[i]) : json(static_cast<int>(v));
        } else if constexpr (Record<T>) {
            json out = json::object();
            FieldVisitor sub(Mode::Dump, out);
            const_cast<T&>(v).Fields(sub);
            return out;
        } else if constexpr (requires { v.begin(); v.size(); } && !std::is_same_v<T, std::string>) {
            json out = json::array();
            for (const auto& e : v) out.push_back(Dump(e));
            return out;
        } else {
            return json(v);
        }
    }

    Mode mode_;
    json* node_ = nullptr;
    LoadContext* ctx_ = nullptr;
    std::string where_;
    Object* owner_ = nullptr;
    std::vector<std::string> seen_;  // few and short: a list beats a tree here
    const char* hidden_ = nullptr;
    std::vector<FieldSlot>* captured_ = nullptr;
    const FieldSlot* next_ = nullptr;
    const FieldSlot* end_ = nullptr;
    const CloneMap* map_ = nullptr;
    bool copyFailed_ = false;
};

}  // namespace engine
