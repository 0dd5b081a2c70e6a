#pragma once

namespace shell {

// A pooled object that needs resetting each time its pool hands it out (after it was placed).
class IPolledObject {
public:
    virtual ~IPolledObject() = default;
    virtual void OnObjectSpawn() = 0;
};

}  // namespace shell
