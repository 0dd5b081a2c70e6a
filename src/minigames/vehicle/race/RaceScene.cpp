/*
 * Builds a whole race scene from a loaded track. The closed line of points is first laid out as a
 * direction and a side offset per point, and the road, barriers, zones and starting grid are then
 * placed from those. Ground and bridge are kept apart twice: by physics layers, which decide what
 * a car can hit, and by drawing orders, which decide what covers what. BuildRaceTrack runs the
 * steps in order, since the cars need the waypoints and the lap display needs the canvas that
 * comes with the finished scene.
 */
#include "minigames/vehicle/race/RaceScene.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/race/CanvasLapsScript.h"
#include "minigames/vehicle/race/RaceFigures.h"
#include "minigames/vehicle/race/RaceGameController.h"
#include "minigames/vehicle/race/RaceTrack.h"
#include "minigames/vehicle/race/RaceTuning.h"
#include "shell/camera/CameraShake.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::Color;
using engine::GameObject;

constexpr int kWallLayer = 10;

// Drawing orders: the ground road, its marks, the tyres, the cars (8-13), then a bridge deck with
// its rails, and the cars up there (raised by 10).
constexpr int kRoadOrder = 1;
constexpr int kMarkOrder = 2;
constexpr int kTyreOrder = 5;
// Ground cars at 8 to 13 pass under the deck at 15. Raised by 10 they draw at 18 to 23, over the
// rails at 16 but still under the hill at 25 and the tunnel mouths at 26.
constexpr int kDeckOrder = 15;
constexpr int kRailOrder = 16;
constexpr int kTunnelOrder = 26;

struct Look {
    const char* ground;
    Color background;
    Color road;
    Color hill;
};

// Grass is the fallback and is not compared by name, so an unknown ground gets the grass look as
// well.
Look LookOf(const std::string& ground) {
    if (ground == "sand") {
        return {"RaceGroundSand", Color::FromBytes(226, 196, 138), Color::FromBytes(112, 104, 104),
                Color::FromBytes(196, 140, 80)};
    }
    if (ground == "snow") {
        return {"RaceGroundSnow", Color::FromBytes(226, 236, 246), Color::FromBytes(118, 128, 146),
                Color::FromBytes(200, 214, 232)};
    }
    if (ground == "night") {
        return {"RaceGroundNight", Color::FromBytes(38, 60, 64), Color::FromBytes(70, 72, 88),
                Color::FromBytes(52, 84, 70)};
    }
    return {"RaceGroundGrass", Color::FromBytes(92, 168, 78), Color::FromBytes(96, 96, 108),
            Color::FromBytes(70, 138, 60)};
}

// The angle runs from -180 to 180 with 0 along +x. atan2 takes both signs into account, so (0, 1)
// gives 90 and (-1, 0) gives 180.
float Degrees(glm::vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

glm::quat Facing(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// A quarter turn counter-clockwise that keeps the length: driving along (1, 0), left is (0, 1).
glm::vec2 Left(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

// A drawing laid on the ground, or with `raised` among the cars (a bridge deck and what stands on
// it, the tunnel mouths), where the drawing orders decide.
GameObject* Piece(const char* name, const std::string& sprite, glm::vec2 at, float angle, glm::vec2 scale,
                  int order, Color colour = Color::White(), bool raised = false) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition({at, 0.0f});
    object->GetTransform().SetRotation(Facing(angle));
    object->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = sprite,
                                  .color = colour,
                                  .scale = scale,
                                  .sortingLayer = raised ? "Default" : "Background",
                                  .sortingOrder = order});
    return object;
}

// The size is given as length along the road first and then width across it, since the angle turns
// local x into the driving direction. As a trigger the zone reports cars without stopping them.
// The tag also serves as the object's name.
GameObject* Zone(const char* tag, glm::vec2 at, float angle, glm::vec2 size) {
    GameObject* zone = GameObject::Create(tag);
    zone->SetTag(tag);
    zone->SetLayer(kRaceEffectorLayer);
    zone->GetTransform().SetPosition({at, 0.0f});
    zone->GetTransform().SetRotation(Facing(angle));
    zone->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    zone->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = size, .isTrigger = true});
    return zone;
}

// The line laid out: each point's direction along the road and its mitred side offset.
struct Layout {
    std::vector<glm::vec2> along;  // direction through each point
    std::vector<glm::vec2> side;   // left offset of a unit half width at each point
};

Layout LayOut(const RaceTrack& track) {
    Layout layout;
    const int n = static_cast<int>(track.path.size());
    for (int i = 0; i < n; ++i) {
        // The path is closed, so point 0 takes the last point as its predecessor. Neighbouring
        // points must differ, because a step of zero length has no direction.
        const glm::vec2 before = glm::normalize(track.path[i] - track.path[(i + n - 1) % n]);
        const glm::vec2 after = glm::normalize(track.path[track.Next(i)] - track.path[i]);
        glm::vec2 through = before + after;
        // On a full turn back the two directions cancel out and their sum cannot be normalised, so
        // the outgoing one is used.
        through = glm::length(through) > 1e-4f ? glm::normalize(through) : after;
        layout.along.push_back(through);
        // The offset grows at a bend so that both edges keep their distance from the road. At a 90
        // degree corner the half angle is 45, its cosine 0.707 and the offset 1.41 long. The floor
        // of 0.5 limits it to 2, reached at a 120 degree turn, so that sharp corners do not throw
        // out long spikes.
        const float cosHalf = std::max(0.5f, glm::dot(Left(through), Left(after)));
        layout.side.push_back(Left(through) / cosHalf);
    }
    return layout;
}

void SetUpLayers() {
    // Cars on different levels pass each other freely. A road car ignores the deck rails above it,
    // and a deck car ignores the tyres below.
    engine::Physics2D::IgnoreLayerCollision(kRaceRoadLayer, kRaceDeckLayer);
    engine::Physics2D::IgnoreLayerCollision(kRaceRoadLayer, kRaceDeckBarrierLayer);
    engine::Physics2D::IgnoreLayerCollision(kRaceDeckLayer, kRaceBarrierLayer);
    // Zones react to the two car layers and to nothing else, so walls, barriers and other zones do
    // not set them off.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != kRaceRoadLayer && layer != kRaceDeckLayer) {
            engine::Physics2D::IgnoreLayerCollision(kRaceEffectorLayer, layer);
        }
    }
}

// One side of one stretch of barrier: a chain of edges along the points, and its tyres.
void Barrier(const std::vector<glm::vec2>& points, bool deck, bool loop) {
    if (points.size() < 2) {
        return;
    }
    GameObject* wall = GameObject::Create(deck ? "DeckRail" : "Tyres");
    wall->SetTag("Wheels");
    wall->SetLayer(deck ? kRaceDeckBarrierLayer : kRaceBarrierLayer);
    wall->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    wall->AddComponent<engine::EdgeCollider2D>(engine::EdgeColliderDef{.points = points, .loop = loop});
    // A closed chain has as many edges as points, an open one has one fewer: five points make five
    // edges or four.
    const size_t segments = loop ? points.size() : points.size() - 1;
    int count = 0;
    for (size_t i = 0; i < segments; ++i) {
        const glm::vec2 from = points[i];
        const glm::vec2 to = points[(i + 1) % points.size()];
        const float length = glm::distance(from, to);
        if (deck) {
            // The extra 0.05 lets neighbouring rails overlap, so no gap shows at the bends.
            Piece("Rail", "RaceRail", (from + to) * 0.5f, Degrees(to - from), {length + 0.05f, 0.1f},
                  kRailOrder, Color::White(), true);
            continue;
        }
        // An edge 1.5 long gets 4 tyres, 0.375 apart. An edge shorter than one tyre step still
        // gets one.
        const int tyres = std::max(1, static_cast<int>(length / 0.36f));
        for (int t = 0; t < tyres; ++t) {
            // The fraction stops short of 1, so the end point is left to the next edge and no two
            // tyres land on the same corner.
            const glm::vec2 at = from + (to - from) * (static_cast<float>(t) / static_cast<float>(tyres));
            // The count runs on across the edges, which keeps red and white alternating round the
            // corners.
            const Color band = count++ % 2 == 0 ? Color::FromBytes(226, 64, 64) : Color::White();
            Piece("Tyre", "RaceTyre", at, 0.0f, {1.0f, 1.0f}, kTyreOrder, band);
        }
    }
}

void BuildBarriers(const RaceTrack& track, const Layout& layout) {
    const int n = static_cast<int>(track.path.size());
    const float offset = track.width * 0.5f + 0.12f;
    // 0 is a stretch without barriers, 1 has tyres on the ground and 2 has deck rails. The tunnel
    // is asked first and wins if a segment is both.
    auto kind = [&](int segment) {
        return track.IsTunnel(segment) ? 0 : track.OnDeck(segment) ? 2 : 1;
    };
    // Starting where the kind changes keeps a stretch that runs over point 0 in one piece. With
    // kinds 1, 1, 2, 2, 1, 1 the start is 2, and segments 4, 5, 0 and 1 then form a single ground
    // stretch.
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (kind(i) != kind((i + n - 1) % n)) {
            start = i;
            break;
        }
    }
    if (start < 0) {
        // One unbroken road all round.
        std::vector<glm::vec2> left, right;
        for (int i = 0; i < n; ++i) {
            left.push_back(track.path[i] + layout.side[i] * offset);
            right.push_back(track.path[i] - layout.side[i] * offset);
        }
        Barrier(left, false, true);
        Barrier(right, false, true);
        return;
    }
    for (int done = 0; done < n;) {
        const int first = (start + done) % n;
        const int stretch = kind(first);
        int length = 0;
        while (done + length < n && kind((first + length) % n) == stretch) {
            ++length;
        }
        if (stretch != 0) {
            std::vector<glm::vec2> left, right;
            // A stretch of segments has one more point than segments. Its last point is also the
            // first of the next stretch, so the barriers meet there.
            for (int k = 0; k <= length; ++k) {
                const int i = (first + k) % n;
                left.push_back(track.path[i] + layout.side[i] * offset);
                right.push_back(track.path[i] - layout.side[i] * offset);
            }
            Barrier(left, stretch == 2, false);
            Barrier(right, stretch == 2, false);
        }
        done += length;
    }
}

void BuildRoad(const RaceTrack& track, const Layout& layout, const Look& look) {
    const int n = static_cast<int>(track.path.size());
    for (int i = 0; i < n; ++i) {
        if (track.IsTunnel(i)) {
            continue;
        }
        const glm::vec2 from = track.path[i];
        const glm::vec2 to = track.path[track.Next(i)];
        const bool deck = track.OnDeck(i);
        const float angle = Degrees(to - from);
        const float length = glm::distance(from, to);
        if (deck) {
            // One order below the deck but above the ground cars, so the shadow also falls on a
            // car driving underneath.
            Piece("DeckShadow", "RaceShadow", (from + to) * 0.5f + glm::vec2(0.15f, -0.2f), angle,
                  {length, track.width + 0.3f}, kDeckOrder - 1, Color::White(), true);
        }
        Piece(deck ? "Deck" : "Road", "RaceRoadPiece", (from + to) * 0.5f, angle,
              {length + 0.02f, track.width}, deck ? kDeckOrder : kRoadOrder,
              deck ? Color::FromBytes(170, 120, 80) : look.road, deck);
        for (float side : {1.0f, -1.0f}) {
            // The kerb is 0.1 wide and centred 0.05 inside the edge, so its outer side ends flush
            // with the road. On a road 1.6 wide it covers 0.70 to 0.80 from the middle.
            const glm::vec2 edge = Left(glm::normalize(to - from)) * (track.width * 0.5f - 0.05f) * side;
            Piece("Kerb", "RaceKerb", (from + to) * 0.5f + edge, angle, {length, 0.1f},
                  deck ? kDeckOrder : kMarkOrder, Color::White(), deck);
        }
    }
    // Straight pieces leave a wedge open on the outside of a bend, and a joint at each point
    // covers it. Points inside a run of tunnels need none.
    for (int i = 0; i < n; ++i) {
        const int before = (i + n - 1) % n;
        if (track.IsTunnel(i) && track.IsTunnel(before)) {
            continue;
        }
        // Both segments must be on the deck. The joint at either end of a bridge therefore belongs
        // to the ground road.
        const bool deck = track.OnDeck(i) && track.OnDeck(before);
        Piece("Bend", "RaceRoadJoint", track.path[i], 0.0f, {track.width, track.width},
              deck ? kDeckOrder : kRoadOrder, deck ? Color::FromBytes(170, 120, 80) : look.road, deck);
    }
    (void)layout;
}

// The zones across the road, the tunnels and the bridges' ends.
void BuildZones(const RaceTrack& track, const Layout& layout, const Look& look) {
    // The width reaches 0.25 beyond the road on both sides, past the barriers at 0.12, so a car
    // cannot slip round the end of a zone.
    const glm::vec2 across{0.3f, track.width + 0.5f};
    const float finishAngle = Degrees(layout.along[0]);
    Zone("Finish", track.path[0], finishAngle, across);
    Piece("FinishLine", "RaceFinish", track.path[0], finishAngle, {0.4f, track.width}, kMarkOrder + 1);
    Zone("Track1", track.path[track.track1], Degrees(layout.along[track.track1]), across);
    Zone("Track2", track.path[track.track2], Degrees(layout.along[track.track2]), across);
    Zone("Track3", track.path[track.track3], Degrees(layout.along[track.track3]), across);
    for (int point : track.boosts) {
        const float angle = Degrees(layout.along[point]);
        // Unlike the zones across the road, a boost covers 55% of the width and can be driven
        // past.
        Zone("SpeedUp", track.path[point], angle, {0.7f, track.width * 0.55f});
        Piece("Boost", "RaceBoost", track.path[point], angle, {0.9f, track.width * 0.55f}, kMarkOrder + 1);
    }
    for (int from : track.tunnels) {
        const int to = track.Next(from);
        const glm::vec2 in = layout.along[from];
        const glm::vec2 out = layout.along[to];
        GameObject* mouth = Zone("Teleport", track.path[from] + in * 0.15f, Degrees(in), across);
        GameObject* exit = GameObject::Create("Exit", mouth);
        // Set as a world position although the exit hangs under its mouth. It lies 0.45 beyond the
        // far point in the driving direction, on the open side of the wall there.
        exit->GetTransform().SetPosition({track.path[to] + out * 0.45f, 0.0f});
        const glm::vec2 gap = track.path[to] - track.path[from];
        Piece("Hill", "RaceHill", (track.path[from] + track.path[to]) * 0.5f, Degrees(gap),
              {glm::length(gap) + 0.6f, track.width + 1.4f}, kTunnelOrder - 1, look.hill, true);
        // Turned half round so that the entrance faces the cars coming in, while the way out faces
        // along the road.
        Piece("TunnelIn", "RaceTunnel", track.path[from] + in * 0.3f, Degrees(in) + 180.0f,
              {track.width * 0.9f, track.width * 0.9f}, kTunnelOrder, Color::White(), true);
        Piece("TunnelOut", "RaceTunnel", track.path[to] - out * 0.3f, Degrees(out),
              {track.width * 0.9f, track.width * 0.9f}, kTunnelOrder, Color::White(), true);
        // Walls behind both mouths: nothing drives into the hill.
        for (auto [at, dir] :
             {std::pair{track.path[from] + in * 0.7f, in}, std::pair{track.path[to] - out * 0.7f, out}}) {
            // The wall stands 0.7 past the mouth, while the teleport zone spans 0 to 0.3, so a car
            // coming in touches the zone before it can reach the wall.
            GameObject* wall = GameObject::Create("TunnelWall");
            wall->SetTag("Wheels");
            wall->SetLayer(kRaceBarrierLayer);
            wall->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
            const glm::vec2 half = Left(dir) * (track.width * 0.5f + 0.2f);
            wall->AddComponent<engine::EdgeCollider2D>(
                engine::EdgeColliderDef{.points = {at - half, at + half}});
        }
    }
    for (const RaceBridge& bridge : track.bridges) {
        // Zones at the two ends mark the change of level: a car following the course meets
        // "Bridge" first and "Road" at the far end.
        Zone("Bridge", track.path[bridge.from], Degrees(layout.along[bridge.from]), across);
        Zone("Road", track.path[bridge.to], Degrees(layout.along[bridge.to]), across);
    }
    for (glm::vec2 at : track.tyres) {
        GameObject* stack = Piece("TyreStack", "RaceTyre", at, 0.0f, {1.4f, 1.4f}, kTyreOrder,
                                  Color::FromBytes(255, 204, 51));
        stack->SetTag("Wheels");
        // On the ground barrier layer, so a car on a bridge deck passes over the stack.
        stack->SetLayer(kRaceBarrierLayer);
        stack->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
        stack->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.24f});
    }
}

// Four places behind the finish line, two by two.
std::array<glm::vec3, shell::kSeats> Grid(const RaceTrack& track, const Layout& layout) {
    std::array<glm::vec3, shell::kSeats> grid{};
    const glm::vec2 heading = layout.along[0];
    // The sideways distance shrinks with the road: 1.6 wide gives 0.352, and from about 1.91
    // upwards it stays at 0.42.
    const float lane = std::min(0.42f, track.width * 0.22f);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Whole-number division pairs the seats: 0 and 1 stand 0.55 behind the line, 2 and 3 stand
        // 1.30 behind. A car reaches 0.38 ahead of its centre, so the front row ends 0.17 before
        // the line, just clear of the finish zone that begins at 0.15.
        const float back = 0.55f + 0.75f * static_cast<float>(seat / 2);
        const float side = seat % 2 == 0 ? lane : -lane;
        grid[static_cast<size_t>(seat)] =
            glm::vec3(track.path[0] - heading * back + Left(heading) * side, 0.0f);
    }
    return grid;
}

// Pills are made for all seats, whether in play or not, and both arrays are indexed by seat.
void BuildLapPills(RaceGameController& controller, GameObject* canvas, CanvasLapsScript& laps) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        engine::Ref<engine::Text> text;
        controller.UIelements[static_cast<size_t>(seat)] = shell::BuildSeatPill(canvas, seat, text);
        laps.LapsText[static_cast<size_t>(seat)] = text;
    }
}

}  // namespace

WorldRect RaceArena() {
    return {-kRaceHalfWidth, -kRaceHalfHeight, kRaceHalfWidth, kRaceHalfHeight};
}

void BuildRaceTrack(const std::string& scene) {
    // Loaded first, because the track's ground also decides the camera's background colour.
    const RaceTrack track = LoadRaceTrack(scene);
    const Look look = LookOf(track.ground);
    auto round = BeginRoundScene<RaceGameController>(
        {.camera = {.orthographicSize = HalfHeightClearOfHud(kRaceHalfHeight), .background = look.background},
         .music = "music_chase"});
    RaceGameController& controller = *round.controller;
    round.camera->AddComponent<shell::CameraShake>();
    controller.ExplosionPrefab = RaceExplosionTemplate();
    SetUpLayers();
    Piece("Ground", look.ground, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, 0);
    GameObject* walls = MakeArenaWalls("Walls", "Wheels", {kRaceHalfWidth - 0.05f, kRaceHalfHeight - 0.05f});
    // The outer walls get a layer apart from the two barrier layers, since those are each ignored
    // by the cars of one level.
    walls->SetLayer(kWallLayer);
    const Layout layout = LayOut(track);
    BuildRoad(track, layout, look);
    BuildBarriers(track, layout);
    BuildZones(track, layout, look);

    // The nodes follow the path order, with Node1 on the finish line. They must exist before the
    // cars, which receive this transform.
    GameObject* path = GameObject::Create("PathWay");
    for (size_t i = 0; i < track.path.size(); ++i) {
        GameObject* node = GameObject::Create("Node" + std::to_string(i + 1), path);
        node->GetTransform().SetPosition({track.path[i], 0.0f});
    }
    const auto grid = Grid(track, layout);
    const float heading = Degrees(layout.along[0]);
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* car = MakeRaceCar(seat, bot, controller, &path->GetTransform());
        // Moved as a whole after it is built: the model, shadow and trail are children and come
        // along to the grid place.
        car->GetTransform().SetPosition(grid[static_cast<size_t>(seat)]);
        car->GetTransform().SetRotation(Facing(heading));
        return car;
    });
    // The same test as in RaceGameController::OnRoundSetUp. The two must agree, or the hint would
    // explain the other mode.
    const bool elimination = engine::Settings::GetInt("GameMode") == 1;
    shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = "RaceTitle",
                                      .hintKey = elimination ? "RaceEliminationHint" : "RaceHint",
                                      .timed = false});
    auto* laps = screens.canvas->AddComponent<CanvasLapsScript>();
    laps->RGC = &controller;
    laps->interval = kRace.lapDisplayEvery;
    BuildLapPills(controller, screens.canvas, *laps);
    controller.ClockText = shell::BuildRoundClock(screens.canvas);
}

}  // namespace minigames
