#pragma once

#include "engine/core/Component.h"

namespace engine {

class UiSystem;

// Sets its element's height to what its content asks for: the preferred height of the vertical
// layout group on the same object, or else of the text on it at the element's width. A list in a
// scroll view grows with its rows this way.
class ContentSizeFitter : public Component {
public:
    ContentSizeFitter();
    ~ContentSizeFitter() override;

    void Fit();

    void OnEnable() override;
    void OnDisable() override;

private:
    UiSystem* system_;
    bool registered_ = false;
};

}  // namespace engine
