/*
 * Runs the object world frame by frame: Step advances the clocks, then posted callbacks, physics,
 * UI input, Start and Update, routines, tweens, destruction and a requested scene load, in that
 * order. Objects and components get rising numbers when made, and the lists kept in that order
 * give callbacks their sequence and allow binary searches. Game callbacks may add, disable or
 * destroy things at almost any point, so destroying only marks and queues, and memory is released
 * by Compact once the queue is empty. Routines are coroutines owned by a component, and each waits
 * in one of three queues.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TemplateCache.h"
#include "engine/TimeReached.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Engine::Engine(Config config)
    : config_(std::move(config)),
      physics_(std::make_unique<Physics2D>()),
      resources_(std::make_unique<Resources>(config_.contentDir)),
      layers_(std::make_unique<Layers>()),
      random_(std::make_unique<Random>(config_.seed)),
      audio_(std::make_unique<Audio>(*resources_)),
      tweens_(std::make_unique<TweenManager>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      templates_(std::make_unique<TemplateCache>(*this)) {
    layers_->Load(*resources_);
}

Engine::~Engine() {
    // Routines end first, so none resumes while the objects go. Their entries stay in routines_,
    // because the components still list them and StopRoutines will visit them again, finding no
    // queue and no handle.
    for (auto& e : routines_) {
        Dequeue(*e);
        if (e->handle) e->handle.destroy();
        e->handle = {};
        e->dead = true;
    }
    // Only roots are queued; RemoveObject takes the children along.
    for (auto& o : objects_)
        if (!o->transform.parent() && !o->removed_) destroyQueue_.push_back(o.get());
    RunDestruction();
    objects_.clear();
    contexts_.clear();
}

Object* Engine::CreateObject(std::string name, Object* parent) {
    // Serials rise in the order objects are appended, which Compact's binary search relies on.
    auto obj = std::make_shared<Object>(*this, std::move(name), nextSerial_++);
    obj->self_ = obj;
    Object* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->transform.SetParent(&parent->transform, false);
    } else {
        raw->RefreshActive(true);
    }
    return raw;
}

Object* Engine::Instantiate(const TemplateRef& ref, Vec3 position, float rotation, Object* parent) {
    return ObjectLoader::Instantiate(*this, ref, position, rotation, parent);
}

void Engine::OnComponentAdded(Component* c) {
    // Numbers follow the order of adding, so starting_ stays sorted by simple appending.
    c->order_ = nextComponentOrder_++;
    starting_.push_back(c);
    Object& o = c->gameObject();
    if (o.activeInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have disabled the component, switched its object off or already caused
        // OnEnable, so the flags are read again. On an inactive object both calls wait for
        // ActivateTree.
        if (c->enabled_ && o.activeInHierarchy() && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

namespace {
// Lists parents before children and includes inactive objects.
void CollectTree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform.children()) CollectTree(c->object(), out);
}

void CollectDeactivated(Object& o, std::vector<Object*>& out) {
    // Below an inactive object everything is inactive already, so the walk stops here.
    if (!o.activeInHierarchy()) return;
    out.push_back(&o);
    for (Transform* c : o.transform.children()) CollectDeactivated(c->object(), out);
}
}  // namespace

// Borrows a used vector for its capacity. Nested tree walks, started from callbacks, each hold a
// list of their own.
Engine::ObjectList::ObjectList(Engine& engine) : engine_(engine) {
    if (engine.spareLists_.empty()) return;
    items = std::move(engine.spareLists_.back());
    engine.spareLists_.pop_back();
}

Engine::ObjectList::~ObjectList() {
    items.clear();
    engine_.spareLists_.push_back(std::move(items));
}

void Engine::MarkActive(Object& o, bool parentActive, std::vector<Object*>& list) {
    bool now = parentActive && o.activeSelf_ && !o.removed_;
    // An object already active ends the walk, so the list holds just those switched on now, and a
    // child switched off itself stays off with all below it.
    if (!now || o.activeInHierarchy_) return;
    o.activeInHierarchy_ = true;
    for (auto& c : o.components_) {
        c->objectActive_ = true;
        if (!c->started_) woken_.push_back(c.get());
    }
    list.push_back(&o);
    for (Transform* c : o.transform.children()) MarkActive(c->object(), true, list);
}

void Engine::ActivateTree(Object& root) {
    ObjectList scratch(*this);
    std::vector<Object*>& list = scratch.items;
    Transform* p = root.transform.parent();
    // Flags first, so that callbacks see a consistent hierarchy.
    MarkActive(root, p ? p->object().activeInHierarchy() : true, list);
    for (Object* o : list) {
        // Goes by index and reads the size each time, because a callback may add components.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // An earlier callback may have switched this object off again; the rest of its
            // components then get no calls.
            if (!o->activeInHierarchy_ || c->destroyed_) break;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && o->activeInHierarchy_ && !c->enabledCalled_) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        }
    }
}

void Engine::DeactivateTree(Object& root) {
    ObjectList scratch(*this);
    std::vector<Object*>& list = scratch.items;
    CollectDeactivated(root, list);
    for (Object* o : list) {
        // All flags drop before the first OnDisable, so each callback sees the whole tree as
        // inactive.
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) c->objectActive_ = false;
    }
    for (Object* o : list) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Switching an object off ends its routines for good; ActivateTree does not restart
            // them.
            StopRoutines(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

void Engine::Destroy(Object* object, double delay) {
    if (!object || object->removed_) return;
    if (delay > 0) {
        // Held by a reference that can turn empty, since the object may go before its time. The
        // delay runs on scaled time.
        delayed_.push_back({ObjRef(object), DueAt(time(), delay)});
        return;
    }
    if (object->destroyPending_) return;
    ObjectList scratch(*this);
    std::vector<Object*>& tree = scratch.items;
    CollectTree(*object, tree);
    // Marking the whole tree makes a later Destroy of a child do nothing, as the root's removal
    // covers it. The objects stay allocated until RunDestruction.
    for (Object* o : tree) o->destroyPending_ = true;
    destroyQueue_.push_back(object);
}

void Engine::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    while (object->transform.parent()) object = &object->transform.parent()->object();
    keptAcrossLoads_.push_back(ObjRef(object));
}

Object* Engine::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& o : objects_) {
        // Inactive roots are found too. When several roots share the name, the search moves on to
        // the next if the rest of the path is not under this one: "A/B/C" tries "B/C" below each
        // root named A.
        if (o->removed_ || o->destroyPending_ || o->transform.parent() || o->name != rootName) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Transform* t = o->transform.Find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
}

void Engine::Step(double dt) {
    unscaledDeltaTime_ = static_cast<float>(dt);
    deltaTime_ = unscaledDeltaTime_ * timeScale;
    preciseUnscaledDeltaTime_ = dt;
    preciseDeltaTime_ = dt * timeScale;
    time_.Advance(preciseDeltaTime_);
    unscaledTime_.Advance(dt);
    ++frame_;
    if (!posted_.empty()) {
        std::vector<std::function<void()>> due;
        // Callbacks posted by these callbacks land in the emptied posted_ and wait for the next
        // frame.
        due.swap(posted_);
        for (auto& callback : due) callback();
    }
    physics_->Step();
    // After the physics step, so that pointer picking sees the colliders where this frame has them.
    ui_->BeginFrame();
    RunStartsAndUpdates();
    RunRoutines();
    tweens_->Update(preciseDeltaTime_, preciseUnscaledDeltaTime_);
    RunDestruction();
    if (!pendingScene_.empty()) {
        // The name is taken out first, so a LoadScene called during the load is kept for the next
        // frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(name);
    }
}

void Engine::OnComponentEnabled(Component* c) {
    // A prototype's components never start (and may be freed with the template cache).
    if (!c->started_ && !c->object_->detached()) woken_.push_back(c);
}

void Engine::RunStartsAndUpdates() {
    // A component can only become ready for Start by being added, activated or enabled: the look covers
    // those since the last one, in creation order. One found unready waits for its next activation.
    auto byOrder = [](const Component* x, const Component* y) { return x->order_ < y->order_; };
    // Components added by a Start land behind this count and stay in starting_ for the next frame.
    const size_t added = starting_.size();
    const uint64_t bound = nextComponentOrder_;  // those added from here on wait for the next look
    pass_.assign(starting_.begin(), starting_.end());
    pass_.insert(pass_.end(), woken_.begin(), woken_.end());
    woken_.clear();
    std::sort(pass_.begin(), pass_.end(), byOrder);
    pass_.erase(std::unique(pass_.begin(), pass_.end()), pass_.end());
    for (size_t i = 0; i < pass_.size(); ++i) {
        Component* c = pass_[i];
        // The flags are read at its turn, as an earlier Start may have disabled or destroyed it.
        if (c->started_ || !c->enabled_ || !c->objectActive_ || c->destroyed_) continue;
        c->started_ = true;
        c->Start();
        // Into the update list at its place in creation order.
        updating_.insert(std::upper_bound(updating_.begin(), updating_.end(), c, byOrder), c);
        // Those that this Start woke further on in creation order are looked at now, the rest next time.
        if (woken_.empty()) continue;
        size_t kept = 0;
        for (Component* w : woken_) {
            // With c at 5 and a bound of 9, a woken 7 joins this pass, while 3 and 9 wait for the
            // next frame.
            if (w->order_ <= c->order_ || w->order_ >= bound) {
                woken_[kept++] = w;
                continue;
            }
            // Searching behind place i keeps the current index valid and the rest sorted; one
            // already listed is not added twice.
            auto at = std::lower_bound(pass_.begin() + static_cast<std::ptrdiff_t>(i) + 1, pass_.end(), w, byOrder);
            if (at == pass_.end() || *at != w) pass_.insert(at, w);
        }
        woken_.resize(kept);
    }
    starting_.erase(starting_.begin(), starting_.begin() + static_cast<std::ptrdiff_t>(added));
    size_t n = updating_.size();
    bool stale = false;
    // Updates begin only after all of this frame's Starts have run.
    for (size_t i = 0; i < n; ++i) {
        Component* c = updating_[i];
        if (c->wantsUpdate_ && c->enabled_ && !c->destroyed_ && c->objectActive_) c->Update();
        stale |= !c->wantsUpdate_;
    }
    // Classes without an Update said so on their first call; they leave the list, in order.
    if (stale) std::erase_if(updating_, [](Component* c) { return !c->wantsUpdate_; });
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->handle = routine.Release();
    if (!entry->handle) return {};
    RoutineEntry* e = entry.get();
    // Listed with the engine and the owner before it first runs, so it can be stopped from within
    // its own first stretch. That stretch runs at once, up to the first wait.
    routines_.push_back(std::move(entry));
    owner->routines_.push_back(e);
    RoutineHandle h{e->id};
    Resume(*e);
    return h;
}

void Engine::Resume(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    // A routine stopped during its own run comes back dead; whoever stopped it has already taken
    // it off the owner's list.
    if (e.dead || e.handle.done()) {
        e.handle.destroy();
        e.handle = {};
        if (!e.dead) {
            e.dead = true;
            auto& list = e.owner->routines_;
            list.erase(std::remove(list.begin(), list.end(), &e), list.end());
        }
        routinesEnded_ = true;
        return;
    }
    auto& p = e.handle.promise();
    e.kind = p.kind;
    e.suspendFrame = frame_;
    double seconds = std::isnan(p.seconds) ? 0 : p.seconds;  // a wait of no number lasts one frame
    // Realtime waits are measured on the unscaled clock and so ignore timeScale.
    e.wakeAt = DueAt(p.kind == WaitKind::Realtime ? unscaledTime() : time(), seconds);
    Enqueue(e);
}

void Engine::Enqueue(RoutineEntry& e) {
    switch (e.kind) {
    case WaitKind::NextFrame:
        e.queue = RoutineEntry::Queue::NextFrame;
        e.slot = nextFrame_.size();
        nextFrame_.push_back(&e);
        break;
    case WaitKind::Scaled:
        e.queue = RoutineEntry::Queue::Scaled;
        scaledTimers_.Push(&e);
        break;
    case WaitKind::Realtime:
        e.queue = RoutineEntry::Queue::Realtime;
        realtimeTimers_.Push(&e);
        break;
    }
}

void Engine::Dequeue(RoutineEntry& e) {
    switch (e.queue) {
    case RoutineEntry::Queue::None: return;
    case RoutineEntry::Queue::NextFrame: {
        // The last entry fills the gap: taking slot 1 out of 0 to 3 moves entry 3 to slot 1. Order
        // is lost, but RunRoutines sorts by id.
        RoutineEntry* last = nextFrame_.back();
        nextFrame_[e.slot] = last;
        last->slot = e.slot;
        nextFrame_.pop_back();
        break;
    }
    case RoutineEntry::Queue::Scaled: scaledTimers_.Remove(&e); break;
    case RoutineEntry::Queue::Realtime: realtimeTimers_.Remove(&e); break;
    }
    e.queue = RoutineEntry::Queue::None;
}

// Ends a routine: out of its queue, and its frame destroyed unless it is the one running now (Resume
// destroys that one when it returns).
void Engine::Kill(RoutineEntry& e) {
    e.dead = true;
    routinesEnded_ = true;
    Dequeue(e);
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Engine::StopRoutine(RoutineHandle h) {
    if (!h) return;
    // Ids grow with every start and the list keeps that order.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), h.id,
                               [](const std::unique_ptr<RoutineEntry>& e, uint64_t id) { return e->id < id; });
    // A handle to a routine that has ended finds no entry or a dead one, and nothing happens.
    if (it == routines_.end() || (*it)->id != h.id || (*it)->dead) return;
    RoutineEntry* e = it->get();
    auto& list = e->owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), e), list.end());
    // The entry outlives this call, as due_ may still point to it; RunRoutines sweeps it later.
    Kill(*e);
}

void Engine::StopRoutines(Component* owner) {
    for (RoutineEntry* e : owner->routines_) Kill(*e);
    owner->routines_.clear();
}

void Engine::RunRoutines() {
    // Due routines are gathered before any is resumed, so one that waits again is not run twice in
    // a frame.
    due_.clear();
    for (size_t i = 0; i < nextFrame_.size();) {
        RoutineEntry* e = nextFrame_[i];
        if (frame_ <= e->suspendFrame) {
            ++i;
            continue;
        }
        Dequeue(*e);  // moves the last one into place i
        due_.push_back(e);
    }
    // Those before this mark have passed the frame test already.
    size_t taken = due_.size();
    const double scaledNow = time(), realNow = unscaledTime();
    for (auto [timers, now] : {std::pair{&scaledTimers_, scaledNow}, std::pair{&realtimeTimers_, realNow}})
        while (!timers->empty() && timers->Top()->wakeAt <= now) {
            RoutineEntry* e = timers->Top();
            Dequeue(*e);
            due_.push_back(e);
        }
    // A wait that began this frame lasts at least until the next one.
    for (size_t i = taken; i < due_.size();)
        if (due_[i]->suspendFrame >= frame_) {
            // Put back only after the timer loops are done; inside them Top would hand the same
            // entry out again without end.
            Enqueue(*due_[i]);
            due_[i] = due_.back();
            due_.pop_back();
        } else {
            ++i;
        }
    // In start order, as if every routine were looked at in turn.
    std::sort(due_.begin(), due_.end(), [](const RoutineEntry* a, const RoutineEntry* b) { return a->id < b->id; });
    for (RoutineEntry* e : due_)
        if (!e->dead && !e->running) Resume(*e);
    due_.clear();
    if (routinesEnded_) {
        routinesEnded_ = false;
        // An entry still running is kept, since Resume uses it after the coroutine returns.
        std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; });
    }
}

void Engine::RunDestruction() {
    if (!delayed_.empty()) {
        std::vector<Delayed> due;
        std::erase_if(delayed_, [&](const Delayed& d) {
            if (!d.object) return true;
            if (d.at <= time()) {
                due.push_back(d);
                return true;
            }
            return false;
        });
        // Expired delays join the queue and are removed in this same call.
        for (auto& d : due) Destroy(d.object.get());
    }
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        // OnDisable and OnDestroy may queue more objects, which the next round takes.
        batch.swap(destroyQueue_);
        for (Object* o : batch)
            if (!o->removed_) RemoveObject(*o);
        // Trigger partners hear the removed colliders leave while those are still allocated; a handler
        // may destroy more, hence the loop.
        if (destroyQueue_.empty()) physics_->DeliverLeavesOfDestroyed();
    }
    // Freed last, because the batches and the physics hold plain pointers to removed objects.
    if (compactPending_) Compact();
}

void Engine::RemoveObject(Object& root) {
    ObjectList scratch(*this);
    std::vector<Object*>& list = scratch.items;
    CollectTree(root, list);
    // OnDisable thus comes before OnDestroy, and the tree was listed before any callback could
    // change it.
    if (root.activeInHierarchy_) DeactivateTree(root);
    for (Object* o : list) {
        o->removed_ = true;
        o->destroyPending_ = true;
        // The lowest numbers removed tell Compact where its sweeps may begin.
        firstRemovedSerial_ = std::min(firstRemovedSerial_, o->serial_);
        for (auto& c : o->components_) {
            firstDestroyedOrder_ = std::min(firstDestroyedOrder_, c->order_);
            StopRoutines(c.get());
            // A component that never had Awake gets no OnDestroy either.
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
                // OnDestroy may itself have started a routine.
                StopRoutines(c.get());
            }
            c->destroyed_ = true;
        }
    }
    if (Transform* p = root.transform.parent()) {
        // Takes the root off a parent that lives on, which would otherwise keep a child about to
        // be freed.
        root.transform.SetParent(nullptr, false);
        (void)p;
    }
    compactPending_ = true;
}

void Engine::Compact() {
    compactPending_ = false;
    // Every list is in creation order and what goes is mostly recent: each is swept from the oldest
    // thing removed, not from its start.
    auto destroyed = [](Component* c) { return c->destroyed_; };
    auto byOrder = [](const Component* c, uint64_t order) { return c->order_ < order; };
    auto from = std::lower_bound(starting_.begin(), starting_.end(), firstDestroyedOrder_, byOrder);
    starting_.erase(std::remove_if(from, starting_.end(), destroyed), starting_.end());
    // Filled in order of waking rather than creation, so it is searched whole.
    std::erase_if(woken_, destroyed);
    from = std::lower_bound(updating_.begin(), updating_.end(), firstDestroyedOrder_, byOrder);
    updating_.erase(std::remove_if(from, updating_.end(), destroyed), updating_.end());
    // Drop our reference; the object dies here unless a routine frame still runs (none can: all stopped).
    auto oldest = std::lower_bound(objects_.begin(), objects_.end(), firstRemovedSerial_,
                                   [](const std::shared_ptr<Object>& o, uint64_t serial) { return o->serial() < serial; });
    objects_.erase(std::remove_if(oldest, objects_.end(), [](const std::shared_ptr<Object>& o) { return o->removed_; }),
                   objects_.end());
    // The highest value lets the next removal's minimum take over.
    firstRemovedSerial_ = firstDestroyedOrder_ = UINT64_MAX;
}

// The load happens at the end of Step; a second request before then replaces the first.
void Engine::LoadScene(std::string name) { pendingScene_ = std::move(name); }

bool Engine::LoadSceneNow(const std::string& name) {
    // Tearing down may create objects (an OnDisable or OnDestroy that spawns something); those belong
    // to the old scene too, so sweep until nothing but the kept objects is left.
    constexpr int kMaxSweeps = 8;
    // The limit ends the loop even if each teardown spawns new objects.
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        // Gathered first, since RunDestruction shrinks objects_.
        std::vector<Object*> doomed;
        for (auto& o : objects_) {
            if (o->removed_ || o->transform.parent()) continue;
            bool kept = std::any_of(keptAcrossLoads_.begin(), keptAcrossLoads_.end(),
                                    [&](const ObjRef& r) { return r.get() == o.get(); });
            if (!kept) doomed.push_back(o.get());
        }
        if (doomed.empty()) break;
        for (Object* o : doomed) Destroy(o);
        RunDestruction();
    }
    std::erase_if(keptAcrossLoads_, [](const ObjRef& r) { return !r; });
    // Set before loading, so the new name stands during the load and also after one that fails.
    // The old scene is gone by then either way.
    sceneName_ = name;
    bool loaded = ObjectLoader::LoadScene(*this, name);
    if (loaded)
        sceneLoaded.Emit(name);
    return loaded;
}

}  // namespace engine
