#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace shell {

// The scene's pools of ready-made objects: all made when the scene starts, handed out in strict
// rotation by tag, never created or destroyed during play. Users give an object back by switching
// it off.
class ObjectPoller : public engine::Component {
public:
    struct Pool {
        std::string tag;
        engine::Template prefab;
        int size = 0;
    };

    static engine::Ref<ObjectPoller> Instance;

    std::vector<Pool> pools;
    std::map<std::string, std::deque<engine::ObjectRef>, std::less<>> poolDictionary;

    void Awake() override;
    void Start() override;

    // The object handed out longest ago (taken over even if still in use), placed, switched on and
    // told through IPolledObject; none (and a warning) for an unknown tag or an empty pool.
    engine::GameObject* SpawnFromPool(std::string_view tag, const glm::vec3& position,
                                      const glm::quat& rotation);
};

}  // namespace shell
