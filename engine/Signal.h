#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The link between a Signal and one listener, held by whoever listens: the listener is called until
// the connection is dropped or disconnected. It may outlive its signal.
class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : live_(std::move(other.live_)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            live_ = std::move(other.live_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto live = live_.lock()) *live = false;
        live_.reset();
    }
    bool connected() const {
        auto live = live_.lock();
        return live && *live;
    }

private:
    template <class...>
    friend class Signal;
    template <class...>
    friend class RequestSlot;
    explicit Connection(std::weak_ptr<bool> live) : live_(std::move(live)) {}
    std::weak_ptr<bool> live_;
};

// Tells any number of listeners. Emit walks the listeners as they were when it started: one connected
// during it is first told next time, one disconnected during it is not told again.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Listener listener) {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !*s->live; });
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), std::make_shared<bool>(true)});
        slots_.push_back(slot);
        return Connection(slot->live);
    }

    void Emit(Args... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        for (const auto& s : snapshot)
            if (*s->live && s->listener) s->listener(args...);
    }

    // The listeners still connected.
    size_t size() const {
        size_t n = 0;
        for (const auto& s : slots_) n += *s->live ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        Listener listener;
        std::shared_ptr<bool> live;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
