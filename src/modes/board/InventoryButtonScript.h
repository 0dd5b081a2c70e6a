#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace modes {

// A seat's bag button: it opens the bag panel in place of the turn's die and closes it again.
// When the button goes off (a bonus was used, the die was rolled) the panel closes with it.
class InventoryButtonScript : public engine::Component {
public:
    std::array<std::string, 2> BagImg{"BoardBagClosed", "BoardBagOpen"};
    engine::Ref<engine::Image> ButtonImg;
    engine::ObjectRef CubeObject;
    engine::ObjectRef ItemsCanvas;
    int ImageNum = 0;  // 0 closed, 1 open
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonNext;
    engine::AudioClipPtr ButtonBack;

    void OnDisable() override;
    void Inventory();

private:
    void Show(int image);
};

}  // namespace modes
