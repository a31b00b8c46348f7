#pragma once
#include "engine/DateTime.h"

namespace engine {

// The device's local clock. Game code reads it through here so that tests and the simulator can set it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

}  // namespace engine
