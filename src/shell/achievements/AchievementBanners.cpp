/*
 * Builds the achievement banners in code and hands them to the service. All of them sit inactive
 * under one holder, and a single clip moves that holder, so the service picks a banner by
 * activating it and then restarts the clip. The clip's last moment calls back into BannerDone,
 * which closes the loop between the two.
 */
#include "shell/achievements/AchievementBanners.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/ui/UiKit.h"

namespace shell {

namespace {

using engine::GameObject;
using ui::Palette;

constexpr int kSortOrder = 900;
// Heights are relative to the top edge of the canvas, with up positive: 200 parks the holder above
// the screen, -130 brings it into view.
constexpr float kHiddenY = 200.0f;
constexpr float kShownY = -130.0f;
constexpr float kSlideIn = 0.35f;
// Like kSlideIn, a moment on the clip's timeline and not a duration: the banner rests from 0.35 to
// 2.6 seconds, then takes 0.4 seconds to leave.
constexpr float kHold = 2.6f;
constexpr float kLength = 3.0f;

engine::AnimationClip SlideClip(const engine::Ref<AchievUnlock>& service) {
    using engine::Interpolation;
    engine::AnimationClip clip{.name = AchievUnlock::kClipName, .length = kLength};
    clip.Curve("", engine::AnimatedProperty::PositionY,
               {{0.0f, kHiddenY, Interpolation::Smooth},
                {kSlideIn, kShownY, Interpolation::Smooth},
                {kHold, kShownY, Interpolation::Smooth},
                {kLength, kHiddenY, Interpolation::Smooth}});
    // A little bounce as it lands.
    for (engine::AnimatedProperty axis :
         {engine::AnimatedProperty::ScaleX, engine::AnimatedProperty::ScaleY}) {
        // Grows from 0.9 to 1.06 just as the slide lands, then settles at 1.0 at the half-second
        // mark.
        clip.Curve("", axis,
                   {{0.0f, 0.9f, Interpolation::Smooth},
                    {kSlideIn, 1.06f, Interpolation::Smooth},
                    {kSlideIn + 0.15f, 1.0f, Interpolation::Smooth}});
    }
    // Fires together with the last position key, when the holder is back at its hidden height, so
    // the swap to the next banner is not seen. The captured reference is tested because the
    // service may be gone by then.
    clip.Event(kLength, [service] {
        if (service.IsValid()) {
            service->BannerDone();
        }
    });
    return clip;
}

GameObject* BuildBanner(GameObject* holder, int number) {
    const std::string n = std::to_string(number);
    GameObject* banner =
        &ui::MakeImage(holder, "AchieveBanner" + n, ui::Fill(), Palette::Card)->GetGameObject();
    // Banners overlap in the same holder, so each starts hidden until ShowBanner turns one on.
    banner->SetActive(false);
    ui::MakeImage(banner, "Stripe", ui::At({0, 0.5f}, {14, 0}, {28, 200}), Palette::Gold, "");
    engine::Image* medal =
        ui::MakeImage(banner, "Medal", ui::At({0, 0.5f}, {130, 0}, {150, 150}), Palette::Gold, "Circle");
    ui::MakeImage(&medal->GetGameObject(), "MedalRing", ui::Centered({0, 0}, {124, 124}),
                  Palette::Primary.WithAlpha(0.6f), "Ring");
    ui::MakeImage(&medal->GetGameObject(), "Tick", ui::Centered({0, 0}, {100, 100}), Palette::White, "Tick");
    // Anchored across the full width, so sizeDelta is relative: on the 1100-wide holder the row is
    // 1100 - 260 = 840 wide. Shifted right by 110 it runs from 240 to 1080, which leaves room for
    // the medal on the left.
    const engine::RectTransformDef header{.anchorMin = {0, 1},
                                          .anchorMax = {1, 1},
                                          .pivot = {0.5f, 1},
                                          .anchoredPosition = {110, -18},
                                          .sizeDelta = {-260, 44}};
    ui::MakeLocalText(banner, "Header", header, "AchieveUnlocked", 32.0f, Palette::Primary,
                      engine::TextAnchor::MiddleLeft, true);
    // Copying the header keeps its anchors and pivot, so the three rows share their left edge.
    // Their tops lie at 18, 62 and 128 with heights 44, 64 and 56, so the last one ends at 184 of
    // the 200 available.
    engine::RectTransformDef title = header;
    title.anchoredPosition = {110, -62};
    title.sizeDelta = {-260, 64};
    // The number becomes part of the text key: banner 7 uses "Achieve7Title" here and
    // "Achieve7Desc" below. A new achievement needs both texts.
    ui::MakeLocalText(banner, "Title", title, "Achieve" + n + "Title", 46.0f, Palette::Ink,
                      engine::TextAnchor::MiddleLeft, true);
    engine::RectTransformDef description = header;
    description.anchoredPosition = {110, -128};
    description.sizeDelta = {-260, 56};
    ui::MakeLocalText(banner, "Description", description, "Achieve" + n + "Desc", 30.0f, Palette::InkSoft,
                      engine::TextAnchor::MiddleLeft);
    return banner;
}

}  // namespace

void BuildAchievementBanners(AchievUnlock& service) {
    engine::BuildBatch([&] {
        // Parented to the service's object, which Awake keeps across scene loads, so the banners
        // survive scene changes too.
        GameObject* canvas = GameObject::Create("AchieveCanvas", &service.GetGameObject());
        canvas->AddComponent<engine::Canvas>(engine::CanvasDef{.sortOrder = kSortOrder});
        GameObject* holder =
            ui::MakeGroup(canvas, "AchieveBanners", ui::At({0.5f, 1}, {0, kHiddenY}, {1100, 200}));
        service.Anim = holder->AddComponent<engine::Animation>(
            engine::AnimationDef{.clips = {SlideClip(engine::Ref<AchievUnlock>(&service))}});
        // Starting from empty keeps number n at element n - 1, the position ShowBanner and
        // BannerDone look up.
        service.AchieveGroup.clear();
        for (int number = 1; number <= AchievUnlock::kAchievementCount; ++number) {
            service.AchieveGroup.emplace_back(BuildBanner(holder, number));
        }
        service.Source = service.GetGameObject().AddComponent<engine::AudioSource>();
        service.AchieveSound = engine::AudioClips::Get("achievement");
    });
}

}  // namespace shell
