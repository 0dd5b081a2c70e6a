#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/TextRenderer.h"

namespace modes {

// The "+N" / "-N" that rises over a cell when a pawn gains or loses keys there.
class BoardKeysTextPrefabScript : public engine::Component {
public:
    engine::Ref<engine::TextRenderer> KeysText;
    int KeysCount = 0;
    engine::Color GreenColor = engine::Color::FromBytes(90, 230, 110);
    engine::Color RedColor = engine::Color::FromBytes(245, 80, 80);
    float RiseSpeed = 0.8f;

    void Update() override;
    void AddKeys();
    void RemoveKeys();
};

}  // namespace modes
