#pragma once

// What MonterHealth tells when its health reaches zero: the monster component and the boss component
// each start their own death. Implemented next to engine::Component by those classes.
class MonterDeathReceiver {
public:
    virtual ~MonterDeathReceiver() = default;
    virtual void MonterDead() = 0;
};
