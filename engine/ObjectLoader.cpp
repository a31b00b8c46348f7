/*
 * Builds trees of objects and components from JSON templates and scenes. A Builder walks the nodes
 * of one file, creating objects and gathering problems in a LoadContext, whose deferred steps run
 * once that file's tree stands. Roots stay inactive until then, and the caller activates them
 * last. Instantiate prefers to clone a cached prototype and builds from the file when there is
 * none. The two Check functions run the same build but hand the problems back and destroy what was
 * built.
 */
#include "engine/ObjectLoader.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Prototype.h"
#include "engine/ReferenceCheck.h"
#include "engine/Resources.h"
#include "engine/TemplateCache.h"

namespace engine::ObjectLoader {

namespace {

// The outermost file is at depth 0 and each nested template adds one, so 16 levels below it are
// built and the next is refused. This is what ends a template that contains itself.
constexpr int kMaxNesting = 16;

// A node's own "active" flag; a value of the wrong type is reported with the node's fields.
bool ActiveFlag(const json& node, bool fallback = true) {
    // A missing flag gives the fallback, so ActiveFlag(node, ActiveFlag(*tj)) asks the node, then
    // its template, and ends at true.
    auto a = node.is_object() ? node.find("active") : node.end();
    return a != node.end() && a->is_boolean() ? a->get<bool>() : fallback;
}

// One builder serves one file, because the context carries the file name, root and deferred steps.
// A nested template gets a builder and context of its own but shares the prototype.
struct Builder {
    Engine& engine;
    LoadContext& ctx;
    int depth = 0;
    Prototype* prototype = nullptr;  // builds into it, outside the world, when set

    // New nodes are created through here, so the same walk can fill either the world or a
    // prototype.
    Object* Create(std::string name, Object* parent) {
        return prototype ? prototype->Add(std::move(name), parent) : engine.CreateObject(std::move(name), parent);
    }

    void ApplyTransform(const json& node, Object& o, const std::string& where, bool applyActive) {
        FieldVisitor v(node, &ctx, where, &o);
        std::string layerName;
        // Read into a local, because SetActive does nothing when the flag already has the new
        // value and would then not refresh the tree.
        bool active = o.activeSelf();
        v("name", o.name)("tag", o.tag)("position", o.transform.localPosition)("rotation", o.transform.localRotation)(
            "scale", o.transform.localScale)("active", active);
        // A layer is given by name or by a number from 0 to 31. Anything else is reported and the
        // object keeps the layer it had.
        if (auto it = node.find("layer"); it != node.end()) {
            if (it->is_string()) {
                int l = engine.layers().NameToLayer(it->get<std::string>());
                if (l < 0) ctx.Error(where, "layer", "unknown layer \"" + it->get<std::string>() + "\"");
                else o.layer = l;
            } else if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < Layers::kCount) {
                o.layer = it->get<int>();
            } else {
                ctx.Error(where, "layer", "expected a layer name");
            }
        }
        // Roots stay inactive until the whole tree is linked; their caller activates them.
        if (applyActive) o.SetActive(active);
    }

    // Returns the new object; for a root (parent null) the object is left inactive.
    Object* Build(const json& node, Object* parent, const std::string& where) {
        if (!node.is_object()) {
            ctx.Error(where, "", "expected an object node");
            return nullptr;
        }
        // A node that names a template goes another way: its remaining fields are overrides, not a
        // description of a new object.
        if (auto t = node.find("template"); t != node.end()) return BuildNested(node, *t, parent, where);
        auto n = node.find("name");
        std::string name = n != node.end() && n->is_string() ? n->get<std::string>() : "Object";
        Object* o = Create(name, parent);
        // Switched off before any component or child is added, so nothing below becomes active
        // while the tree is half built: RefreshActive needs an active parent.
        if (!parent) o->SetActive(false);
        // The path that problems are reported under, such as "Menu/Panel/Button".
        std::string here = where.empty() ? name : where + "/" + name;
        // A child may take its own flag at once, since the root above it is still off.
        ApplyTransform(node, *o, here, parent != nullptr);
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) ctx.Error(here, "components", "expected a list");
            else
                for (auto& cn : *it) AddComponent(cn, *o, here);
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) ctx.Error(here, "children", "expected a list");
            else
                for (auto& child : *it) Build(child, o, here);
        }
        static const std::set<std::string> kKeys = {"name",   "active", "layer",      "tag",     "position",
                                                    "rotation", "scale", "components", "children"};
        // Catches misspelt fields. They are only reported; the object is kept.
        for (auto& [k, val] : node.items())
            if (!kKeys.count(k)) ctx.Error(here, k, "unknown field");
        return o;
    }

    void AddComponent(const json& cn, Object& o, const std::string& where) {
        // The class is named by "type", or by "component" when the class has a field called "type".
        const char* classKey = cn.is_object() && cn.contains("component") ? "component" : "type";
        // The order of the tests matters: indexing a const document with a key it lacks is
        // undefined, so contains has to come first.
        if (!cn.is_object() || !cn.contains(classKey) || !cn[classKey].is_string()) {
            ctx.Error(where, "components", "each component needs a \"type\"");
            return;
        }
        std::string type = cn[classKey].get<std::string>();
        auto comp = ComponentRegistry::Create(type);
        if (!comp) {
            ctx.Error(where, "type", "unknown component \"" + type + "\"");
            return;
        }
        FieldVisitor v(cn, &ctx, where + " " + type, &o);
        v.Hide(classKey);
        // The fields are filled in before the component joins the object, so the engine is told of
        // a component that already has its values.
        comp->Fields(v);
        // "enabled" is read below for whatever class it is, not by the class's own Fields.
        v.CheckUnknown({"enabled"});
        Component* c = o.AddComponent(std::move(comp));
        // Goes through the returned pointer, as comp was moved from and is now null.
        if (auto e = cn.find("enabled"); e != cn.end() && e->is_boolean()) c->SetEnabled(e->get<bool>());
    }

    // Builds the template under `parent`, then lays the node's own fields over the result. Returns
    // null when the path is not a string, the nesting is too deep, or the file cannot be loaded or
    // built.
    Object* BuildNested(const json& node, const json& ref, Object* parent, const std::string& where) {
        if (!ref.is_string()) {
            ctx.Error(where, "template", "expected a template path");
            return nullptr;
        }
        std::string path = ref.get<std::string>();
        if (depth >= kMaxNesting) {
            ctx.Error(where, "template", "templates nest too deep (a cycle?) at \"" + path + "\"");
            return nullptr;
        }
        std::string err;
        const json* tj = engine.resources().LoadJson(path, &err);
        if (!tj) {
            ctx.Error(where, "template", err);
            return nullptr;
        }
        LoadContext sub;
        sub.file = path + ".json";
        Builder b{engine, sub, depth + 1, prototype};
        Object* o = b.Build(*tj, parent, "");
        if (o) {
            sub.root = o;
            // Run here because `sub` ends with this call. The nested tree is complete at this
            // point, though the tree around it may still be growing.
            for (auto& d : sub.deferred) d();
            // The nested template's own active flag, unless the node overrides it.
            bool active = ActiveFlag(node, ActiveFlag(*tj));
            // A copy without "template", so that the check below does not report the reference
            // itself.
            json overrides = json::object();
            for (auto& [k, val] : node.items())
                if (k != "template") overrides[k] = val;
            std::string here = where.empty() ? o->name : where + "/" + o->name;
            static const std::set<std::string> kKeys = {"name", "active", "layer", "tag", "position", "rotation", "scale"};
            // Only the object's own fields can be overridden. "components" or "children" on such a
            // node are reported and otherwise ignored.
            for (auto& [k, val] : overrides.items())
                if (!kKeys.count(k)) ctx.Error(here, k, "cannot override this on a nested template");
            ApplyTransform(overrides, *o, here, false);
            // A nested root without a parent stays off, like any other root, until the caller
            // activates it.
            if (parent) o->SetActive(active);
        }
        // Passed up even when nothing was built, so the problems reach the context of the
        // outermost file.
        for (auto& e : sub.errors) ctx.errors.push_back(e);
        return o;
    }
};

void Report(const LoadContext& ctx) {
    for (auto& e : ctx.errors) LogWarning(e);
}

// Builds and links the template, inactive, reporting its problems; `active` is its own flag.
Object* BuildFromFile(Engine& engine, const TemplateRef& ref, bool& active) {
    std::string err;
    const json* j = engine.resources().LoadJson(ref.path(), &err);
    if (!j) {
        // An error, not a warning: without the file nothing is created at all. Problems inside a
        // readable file are warnings, as the rest of the tree is still built.
        LogError("instantiate: " + err);
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = ref.path() + ".json";
    Builder b{engine, ctx};
    Object* o = b.Build(*j, nullptr, "");
    if (o) {
        ctx.root = o;
        for (auto& d : ctx.deferred) d();
    }
    // After the deferred steps, so that problems they add are logged too.
    Report(ctx);
    active = ActiveFlag(*j);
    return o;
}

// The same build into a prototype; null when the build reports anything or its classes cannot be copied.
std::unique_ptr<Prototype> BuildPrototype(Engine& engine, const TemplateRef& ref) {
    // The reason for a failure is not asked for here: Instantiate goes on to BuildFromFile, which
    // tries the same path and logs it.
    const json* j = engine.resources().LoadJson(ref.path());
    if (!j) return nullptr;
    auto prototype = std::make_unique<Prototype>(engine);
    LoadContext ctx;
    ctx.file = ref.path() + ".json";
    Builder b{engine, ctx, 0, prototype.get()};
    Object* o = b.Build(*j, nullptr, "");
    if (!o) return nullptr;
    ctx.root = o;
    for (auto& d : ctx.deferred) d();
    // One problem is enough to give up the prototype. The template is then built from its file
    // each time, which also repeats its warnings.
    if (!ctx.errors.empty() || !prototype->Prepare()) return nullptr;
    // Kept beside the tree, since the prototype's root was switched off while building and no
    // longer shows it.
    prototype->active = ActiveFlag(*j);
    return prototype;
}

}  // namespace

Object* Instantiate(Engine& engine, const TemplateRef& ref, Vec3 position, float rotation, Object* parent) {
    if (ref.empty()) {
        LogWarning("instantiate: empty template reference");
        return nullptr;
    }
    // Each template is read from its file once; a template with problems is read (and reported) each time.
    TemplateCache& cache = engine.templates();
    const Prototype* prototype = nullptr;
    // A null result is stored as well; with no prototype, the object comes from BuildFromFile
    // below.
    if (!cache.Find(ref.path(), prototype)) prototype = cache.Store(ref.path(), BuildPrototype(engine, ref));
    Object* o = nullptr;
    bool active = true;
    if (prototype) {
        o = prototype->Clone();
        active = prototype->active;
        if (!o) {
            LogWarning("instantiate: " + ref.path() +
                       ": fields could not be copied from the built template; reading the file again");
            // Replaces the prototype that failed to clone, so the next call does not try it again.
            cache.Store(ref.path(), nullptr);
        }
    }
    // Reached with no prototype or after a failed clone. It sets `active` afresh from the file.
    if (!o) o = BuildFromFile(engine, ref, active);
    if (!o) return nullptr;
    if (parent) o->transform.SetParent(&parent->transform, false);
    o->transform.SetPosition(position);
    o->transform.SetRotation(rotation);
    // Last, so that whatever activation sets off finds the object linked, under its parent and in
    // place.
    o->SetActive(active);
    return o;
}

namespace {
// Leaves the roots inactive and returns each with the flag it should get, so that LoadScene can
// activate them and CheckScene can destroy them without ever doing so.
bool BuildScene(Engine& engine, const std::string& name, LoadContext& ctx, std::vector<std::pair<Object*, bool>>& roots) {
    std::string err;
    const json* j = engine.resources().LoadJson("scenes/" + name, &err);
    ctx.file = "scenes/" + name + ".json";
    if (!j) {
        ctx.errors.push_back(err);
        return false;
    }
    auto objs = j->find("objects");
    // find on a document that is not an object gives end(), so looking up "objects" before this
    // test does no harm.
    if (!j->is_object() || objs == j->end() || !objs->is_array()) {
        ctx.Error("", "objects", "a scene needs a list of objects");
        return false;
    }
    for (auto& [key, value] : j->items())
        if (key != "objects") ctx.Error("", key, "unknown field");
    Builder b{engine, ctx};
    for (auto& node : *objs) {
        Object* o = b.Build(node, nullptr, "");
        // A node that could not be built is dropped, and the rest of the scene still loads.
        if (!o) continue;
        ctx.sceneRoots.push_back(o);
        bool active = ActiveFlag(node);
        if (node.is_object() && node.contains("template")) {
            // The node's template is known to be a string here, because BuildNested returns null
            // for anything else and such nodes were skipped above.
            if (const json* tj = engine.resources().LoadJson(node["template"].get<std::string>())) active = ActiveFlag(node, ActiveFlag(*tj));
        }
        roots.push_back({o, active});
    }
    // Runs once, after the last root, so a step can also reach roots listed later in the file.
    for (auto& d : ctx.deferred) d();
    return true;
}
}  // namespace

bool LoadScene(Engine& engine, const std::string& name) {
    LoadContext ctx;
    std::vector<std::pair<Object*, bool>> roots;
    bool ok = BuildScene(engine, name, ctx, roots);
    Report(ctx);
    // A separate loop after the build, so that no root becomes active before all of them are built
    // and linked. The result is false only when the file or its list of objects is missing; lesser
    // problems are just logged.
    for (auto& [o, active] : roots) o->SetActive(active);
    return ok;
}

// Builds straight from the file, past the prototype cache, and never activates the tree. `inspect`
// sees it linked but inactive, and must not count on it after the call, since it is destroyed
// next.
std::vector<std::string> CheckTemplate(Engine& engine, const std::string& path,
                                       const std::function<void(Object& root)>& inspect) {
    std::string err;
    const json* j = engine.resources().LoadJson(path, &err);
    if (!j) return {err};
    LoadContext ctx;
    ctx.file = path + ".json";
    Builder b{engine, ctx};
    Object* o = b.Build(*j, nullptr, "");
    if (o) {
        ctx.root = o;
        for (auto& d : ctx.deferred) d();
        if (inspect) inspect(*o);
        engine.Destroy(o);
    }
    CheckReferences(engine.resources(), ctx);
    return ctx.errors;
}

std::vector<std::string> CheckScene(Engine& engine, const std::string& name,
                                    const std::function<void(Object& root)>& inspect) {
    LoadContext ctx;
    std::vector<std::pair<Object*, bool>> roots;
    // The result can be ignored: on failure there are no roots, both loops do nothing, and the
    // reason is already among the errors.
    BuildScene(engine, name, ctx, roots);
    if (inspect)
        for (auto& [o, active] : roots) inspect(*o);
    for (auto& [o, active] : roots) engine.Destroy(o);
    CheckReferences(engine.resources(), ctx);
    return ctx.errors;
}

}  // namespace engine::ObjectLoader
