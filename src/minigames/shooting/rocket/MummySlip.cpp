/*
 * Passes on what happens to the sleeping body. A "Finish" trigger wakes the mummy through
 * ActivParent, while a solid touch with a "Button" object goes to the crate's RemoveMushroom, so
 * TNT still burns its fuse first.
 */
#include "minigames/shooting/rocket/MummySlip.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/shooting/rocket/BoxScript.h"
#include "minigames/shooting/rocket/MummyParentScript.h"

namespace minigames {

void MummySlip::ActivParent() {
    if (MummyParentScript* mummy = MummyParent.Get()) {
        mummy->MummyActivation();
    }
}

void MummySlip::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject().CompareTag("Finish")) {
        ActivParent();
    }
}

void MummySlip::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Button") && collision.gameObject.IsValid()) {
        if (auto* crate = collision.gameObject->GetComponent<BoxScript>()) {
            crate->RemoveMushroom();
        }
    }
}

}  // namespace minigames
