#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "minigames/shooting/ninja/NinjaPart.h"

namespace minigames {

// An arm or a leg: a shuriken or laser costs 15, a punch 5, a kick only whooshes. Holding a
// sword, the limb blocks shurikens and punches with a clang instead. With IsGame2 it ignores
// every touch.
class WooshScript : public NinjaPart {
public:
    bool IsSword = false;
    std::vector<engine::AudioClipPtr> SwordSounds;
    engine::Ref<engine::AudioSource> Source;
    bool IsGame2 = false;

    void Awake() override;

protected:
    void React(const std::string& tag) override;
    bool Ignores() const override { return IsGame2; }

private:
    void Clang();
};

}  // namespace minigames
