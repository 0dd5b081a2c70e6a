#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace shell {

// The particle effect bought for a seat, on its figure: made when the figure starts, left behind
// (still glowing out) when the figure is hit or leaves, and put back when the figure shows again.
class PlayerParticlesEffect : public engine::Component {
public:
    // The seat whose effect is shown; the first one set wins.
    bool IsRed = false;
    bool IsBlue = false;
    bool IsGreen = false;
    bool IsYellow = false;
    bool IsStart = false;
    int ParticleNum = 0;  // the stored effect number, 0 for none
    int OrderLayer = 0;
    std::vector<engine::Template> ParticleSystems;  // element n - 1 is effect number n, in the shop's order
    engine::ObjectRef ParticleObject;
    // The engine's particle system is its own renderer: both name the same component.
    engine::Ref<engine::Renderer> PSr;
    engine::Ref<engine::ParticleSystem> PS;
    bool NeedsdLayer = false;  // draw on the "sd" layer
    float ParticleSize = 1.0f;
    glm::vec3 MySize{1.0f};
    bool IsNeedMove = false;  // the particles drift along x in world space
    float MoveSpeed = 0.0f;
    bool IsStandParts = false;  // a figure that stands still: 10 a second from a radius of 1

    void Start() override;
    void OnEnable() override;

    void ActivateParticles();
    void DeactivateParticle();
};

}  // namespace shell
