#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace progression {

// The car or tank of the selected seat on the shop's preview: entry n - 1 of Items is model n.
// A stored model outside the list (the backup file can be edited) shows model 1.
class CustomItemPreview : public engine::Component {
public:
    std::string PlayerKey;  // "CarRed", "TankBlue" ...
    int CarNum = 1;
    std::vector<engine::ObjectRef> Items;

    void Start() override;

    // Shows the stored model; models shown before stay shown.
    void GetItem();
    // Shows exactly the stored model.
    void GetItemStore();

private:
    void ReadModel();
    void ShowModel();
};

}  // namespace progression
