#pragma once

namespace shell {

// What every round calls once it has ended (the progression layer's end-of-round hook).
class IRoundEndHook {
public:
    virtual ~IRoundEndHook() = default;
    virtual void ShowInter() = 0;
};

}  // namespace shell
