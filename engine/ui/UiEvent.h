#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners for one interface event (a button's click, a slider's change). Listeners added or
// removed while it fires take effect from the next time.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    uint64_t AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> copy = listeners_;
        for (auto& e : copy)
            if (e.listener) e.listener(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    uint64_t nextId_ = 0;
};

}  // namespace engine
