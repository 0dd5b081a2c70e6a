#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace minigames {

class PoolTrapGroupscript;

// The trap cycle, from the moment the scene starts until it is left: all dark for 2 s, then group
// 0 for 5 s, then a short pause and a random group for 5 s, again and again.
class PoolTrapController : public engine::Component {
public:
    std::vector<engine::Ref<PoolTrapGroupscript>> GroupScript;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr HazardSound;
    engine::AudioClipPtr ResetSound;

    // The group on now, or -1 between groups.
    int LitGroup() const { return lit_; }

    // At least one group; a scene without any is a programmer's error, reported when built.
    void CheckSceneData() const;

    void Start() override;

private:
    engine::Routine FirstHazard();
    engine::Routine SpawnWaves();
    engine::Routine Wave(int group);
    void Play(const engine::AudioClipPtr& clip);

    int lit_ = -1;
};

}  // namespace minigames
