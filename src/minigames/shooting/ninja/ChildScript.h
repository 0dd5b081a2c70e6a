#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"

namespace minigames {

// A trigger that blows up crates: an object tagged "Box" that enters it goes, with a blast where
// the trigger is and a spray of splinters where the crate was. The laser bolts carry it.
class ChildScript : public engine::Component {
public:
    engine::Template RocketPrefabPrefab;  // the blast
    engine::Template SparkPrefab;         // the splinters

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace minigames
