/*
 * Sets up the sorting layers before a test body runs and gives the render tests short ways to
 * create a sprite and to build the draw list.
 */
#pragma once

#include <string>

#include "engine/core/CoreFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {

// An empty running scene with the game's usual sorting layers.
class RenderTest : public CoreTest {
protected:
    // Listed from back to front.
    RenderTest() { Render().Layers().Define({"Background", "Default", "sd", "PlayerWin", "Foreground"}); }

    static RenderSystem& Render() { return RenderSystem::Get(); }

    SpriteRenderer* MakeSprite(const std::string& name, SpriteRendererDef def, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<SpriteRenderer>(std::move(def));
    }

    // Built from the current scene on each call, at an aspect of 16:9.
    const RenderList& List() { return Render().BuildWorldList(16.0f / 9.0f); }
};

}  // namespace engine::testing
