#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {
class HatsController;
}

namespace progression {

class BuyItemScript;
class CustomItemPreview;

// One of the car, tank, hat and effect tabs: points its items at the selected seat's key and
// refreshes them together, then the hats or the model preview that show the choice.
class BuyParentScript : public engine::Component {
public:
    std::vector<engine::Ref<progression::BuyItemScript>> BuyItemScript;
    std::string ItemKey;
    bool IsHat = false;
    std::vector<engine::Ref<shell::HatsController>> HatsController;
    bool IsCar = false;
    engine::Ref<progression::CustomItemPreview> CustomItemPreview;

    void Awake() override;
    void OnEnable() override;

    void SetItem();
    void RefreshAllItems();
};

}  // namespace progression
