#pragma once
#include "engine/Clock.h"

namespace engine {

// The operating system's local time.
class SystemClock : public Clock {
  public:
    DateTime Now() const override;
};

}  // namespace engine
