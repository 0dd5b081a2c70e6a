/*
 * Supplies the progression layer's services to both ways a run can start: built directly after the
 * shell's own, or handed to the intro scene as functions.
 */
#include "app/PersistentServices.h"

#include "engine/core/GameObject.h"
#include "progression/ads/AdManager.h"
#include "progression/time/WorldTimeAPI.h"
#include "shell/intro/IntroScene.h"

namespace app {

namespace {

void BuildProgressionServices() {
    engine::GameObject::Create("WorldTimeAPI")->AddComponent<progression::WorldTimeAPI>();
}

engine::GameObject* BuildAdManager() {
    engine::GameObject* adManager = engine::GameObject::Create("AdManager");
    adManager->AddComponent<progression::AdManager>();
    // The intro gets the pointer to an inactive object; BuildPersistentServices makes no advert
    // manager here.
    adManager->SetActive(false);
    return adManager;
}

}  // namespace

void BuildPersistentServices() {
    shell::BuildPersistentServices();
    BuildProgressionServices();
}

void BuildIntroScene() {
    shell::BuildIntroScene({.persistent = BuildProgressionServices, .adverts = BuildAdManager});
}

}  // namespace app
