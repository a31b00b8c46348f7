/*
 * Collects what a component states it needs and turns the unmet parts into one-line messages. The
 * chained calls fill one list per kind of need, and Of gets them filled by handing an empty
 * statement to the component's StateNeeds. From there two paths part: CheckMade tests an object
 * already made from a template against the statement for one field, while OwnProblems looks at the
 * component's own fields, skeleton and neighbours without making anything. An empty string or list
 * means that nothing is lacking.
 */
#include "engine/ComponentNeeds.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

namespace {
// Compares exact class names, so a component of a derived class does not count; AndHoldsKind is
// the looser test.
bool Carries(const Object& object, std::string_view name) {
    for (const auto& c : object.components())
        if (name == c->TypeName()) return true;
    return false;
}
}  // namespace

ComponentNeeds& ComponentNeeds::Needs(std::string field, const TemplateRef& ref,
                                      std::initializer_list<const char*> components, std::string role) {
    // The path is read from the reference now, so a statement shows the field as it stood when Of
    // ran.
    templates_.push_back({std::move(field), ref.path(), {components.begin(), components.end()}, std::move(role), {}});
    return *this;
}

ComponentNeeds& ComponentNeeds::AndHolds(std::string what, std::function<bool(const Object& root)> holds) {
    // The condition joins the template stated last, so Needs must come first in the chain; with no
    // template stated, the condition is dropped.
    if (!templates_.empty()) templates_.back().holds.push_back({std::move(what), std::move(holds)});
    return *this;
}

ComponentNeeds& ComponentNeeds::Named(std::string field, std::string value, std::string what, std::string loss) {
    named_.push_back({std::move(field), std::move(value), std::move(what), std::move(loss)});
    return *this;
}

ComponentNeeds& ComponentNeeds::Animation(std::string field, std::string name, const SkeletonAnimation* skeleton,
                                          std::string role) {
    animations_.push_back({std::move(field), std::move(name), skeleton, std::move(role)});
    return *this;
}

ComponentNeeds& ComponentNeeds::Beside(std::string component, std::string loss) {
    beside_.push_back({std::move(component), std::move(loss)});
    return *this;
}

ComponentNeeds ComponentNeeds::Of(const Component& component) {
    ComponentNeeds needs;
    component.StateNeeds(needs);
    return needs;
}

// Missing names share one " on its root", while each failed condition brings its own wording. With
// A and B missing and one condition failing, the result reads "A, B on its root, C anywhere in
// it".
std::string ComponentNeeds::Lacking(const Object& root, const Template& need) {
    std::string lacking;
    for (const std::string& name : need.components)
        if (!Carries(root, name)) lacking += (lacking.empty() ? "" : ", ") + name;
    if (!lacking.empty()) lacking += " on its root";
    for (const Holds& h : need.holds)
        if (!h.holds(root)) lacking += (lacking.empty() ? "" : ", ") + h.what;
    return lacking;
}

const ComponentNeeds::Template* ComponentNeeds::Find(const ComponentNeeds& needs, std::string_view field) {
    for (const Template& t : needs.templates_)
        if (t.field == field) return &t;
    return nullptr;
}

std::string ComponentNeeds::MadeProblem(const Template& need, const Object& made) {
    std::string lacking = Lacking(made, need);
    if (lacking.empty()) return lacking;
    return "field \"" + need.field + "\": template \"" + need.path + "\" lacks " + lacking + " (" + need.role + ")";
}

bool ComponentNeeds::CheckMade(const Component& user, std::string_view field, const Object& made) {
    // The statement is built afresh for each check, so it follows the user's current fields.
    return CheckMade(Of(user), field, made, user.gameObject().name);
}

bool ComponentNeeds::CheckMade(const ComponentNeeds& needs, std::string_view field, const Object& made,
                               std::string_view user) {
    const Template* need = Find(needs, field);
    // A field without a statement asks for nothing and passes.
    if (!need) return true;
    std::string problem = MadeProblem(*need, made);
    if (problem.empty()) return true;
    LogWarning(std::string(user) + ": " + problem);
    return false;
}

std::vector<std::string> ComponentNeeds::OwnProblems(const Component& component) {
    const ComponentNeeds needs = Of(component);
    std::vector<std::string> problems;
    for (const Template& t : needs.templates_)
        if (t.path.empty())
            problems.push_back("field \"" + t.field + "\": names no template, but " + component.TypeName() + " makes " +
                               t.role + " from it");
    for (const NamedNeed& n : needs.named_)
        if (n.value.empty()) problems.push_back("field \"" + n.field + "\": names no " + n.what + "; " + n.loss);
    for (const AnimationNeed& a : needs.animations_) {
        // Without a skeleton nothing is played, so even an empty animation name goes unreported.
        if (!a.skeleton) continue;
        if (a.name.empty()) {
            problems.push_back("no " + a.field + " for " + a.role + "; it will take no time");
        } else if (!a.skeleton->skeleton.empty() && a.skeleton->Loads() && !a.skeleton->HasAnimation(a.name)) {
            problems.push_back("field \"" + a.field + "\": \"" + a.name + "\" is no animation of " +
                               a.skeleton->skeleton + "; " + a.role + " will take no time");
        }
    }
    for (const BesideNeed& b : needs.beside_)
        if (!Carries(component.gameObject(), b.component)) problems.push_back("no " + b.component + "; " + b.loss);
    return problems;
}

void ComponentNeeds::LogOwnProblems(const Component& component) {
    for (const std::string& problem : OwnProblems(component)) LogWarning(component.gameObject().name + ": " + problem);
}

}  // namespace engine
