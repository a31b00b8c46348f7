#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Signal.h"

namespace engine {

// A request that exactly one claimant answers, unlike a Signal, which tells everyone: asking twice
// would do the work twice. The claim lasts as long as the Connection it fills; a second claimant is
// refused while it holds.
template <class... Args>
class RequestSlot {
public:
    using Handler = std::function<void(Args...)>;

    // `what` names the request in the refusal's log line.
    explicit RequestSlot(std::string what) : what_(std::move(what)) {}
    RequestSlot(const RequestSlot&) = delete;
    RequestSlot& operator=(const RequestSlot&) = delete;

    // Makes `handler` the answer for as long as `claim` stays connected. False, with one log line and
    // `claim` left as it was, when another claimant holds the slot.
    bool Claim(Handler handler, Connection& claim) {
        if (claimed()) {
            LogWarning("request \"" + what_ + "\" already has its claimant; a second one is refused");
            return false;
        }
        live_ = std::make_shared<bool>(true);
        handler_ = std::move(handler);
        claim = Connection(live_);
        return true;
    }

    // Hands the request to the claimant. False when there is none.
    bool Ask(Args... args) const {
        if (!claimed()) return false;
        // The claimant may let go while it answers.
        Handler handler = handler_;
        handler(args...);
        return true;
    }

    bool claimed() const { return live_ && *live_ && handler_; }

private:
    std::string what_;
    Handler handler_;
    std::shared_ptr<bool> live_;
};

}  // namespace engine
