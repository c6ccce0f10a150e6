#include <functional>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/body/body_controller.h"
#include "tests/stage/crowd.h"
#include "tests/stage/offline_season.h"

namespace Ovanta::Stage {
namespace {

/// A crowd's frames, for ever.
class FrameLoop {
 public:
  explicit FrameLoop(const Crowd& crowd) {
    for (int number = 0; number < Crowd::kPeriod; ++number) {
      _frames.push_back(crowd.FrameBytes(number));
    }
  }

  const std::string& Next() { return _frames[_next++ % _frames.size()]; }

 private:
  std::vector<std::string> _frames;
  std::size_t _next = 0;
};

/// Play that has settled: every body is built, and the effects come and go at a steady rate.
struct Play {
  explicit Play(const Crowd& crowd) : frames(crowd) {
    season.OpenViews();
    for (int frame = 0; frame < Crowd::kPeriod / 2; ++frame) Advance();
  }

  void Advance() {
    season.Receive(frames.Next());
    season.Step();
  }

  OfflineSeason season;
  FrameLoop frames;
};

void TimeDrawing(benchmark::State& state) {
  const auto draw = [] {
    DrawFrame();
    glFinish();
  };
  // The first frame compiles the shaders.
  draw();
  for (auto _ : state) draw();
}

void FrameParseOnly(benchmark::State& state) {
  const std::string bytes = Crowd().Frame(0).SerializeAsString();
  for (auto _ : state) {
    ProtoSync::SyncFrame frame;
    benchmark::DoNotOptimize(frame.ParseFromString(bytes));
  }
}

void FrameIngest(benchmark::State& state) {
  OfflineSeason season;
  FrameLoop frames({});
  season.Receive(frames.Next());
  for (auto _ : state) season.Receive(frames.Next());
}

/// With the ingest of one frame, as in play.
void WorldFrame(benchmark::State& state) {
  const auto times = static_cast<int>(state.range());
  Play play({.creatures = Crowd().creatures * times, .foods = Crowd().foods * times});
  for (auto _ : state) play.Advance();
}

void BodyBuild(benchmark::State& state) {
  OfflineSeason season;
  const auto build = [description = OfflineSeason::BodyOf(1)] {
    const auto body = Body::BodyController::CreateGameRuntimeBody(GameMode::Survival);
    body->RebuildBody(*description, Body::BodyType::GamePlayRuntime);
    return body;
  };
  // The first build reads the templates.
  build()->Recovery();
  for (auto _ : state) {
    const auto body = build();
    state.PauseTiming();
    body->Recovery();
    season.Step();
    state.ResumeTiming();
  }
}

void RenderFloor(benchmark::State& state) {
  const Runtime runtime;
  const Window window({.size = Vector2Int(540, 960), .offscreen = true});
  SceneObject::Create("Camera")->AddComponent<Camera>()->GetTransform().SetPosition({0, 0, -10});
  const auto quad = SceneObject::Create("Quad")->AddComponent<SpriteRenderer>();
  quad->SetSprite(Resources::Load<Sprite>("Sea/grass"));
  // The part beyond the window's edges costs nothing.
  quad->GetTransform().SetLocalScale(Vector3(100));
  TimeDrawing(state);
}

void RenderPlay(benchmark::State& state) {
  const Play play({});
  TimeDrawing(state);
}

/// The editor on a new species: the water, the body and the panels over it.
void RenderEditor(benchmark::State& state) {
  OfflineSeason season;
  season.OpenEditor();
  TimeDrawing(state);
}

/// Frames as the game runs them: the step and its drawing, then the swap, with no wait for the
/// device but the one the drawing makes itself. The device may still be shading a frame when the
/// next one is worked out, so a frame's time is that of the slower of the two. Each batch of
/// frames ends by finishing what is queued, and that wait is counted too: a game that ran frames
/// ahead of the device without bound would otherwise be timed by what it issued rather than by
/// what was drawn.
void TimeFrames(benchmark::State& state, Window& window, const std::function<void()>& step) {
  constexpr int kFramesBetweenFinishes = 10;
  window.SetDrawing(true);
  const auto frame = [&] {
    step();
    window.Present();
  };
  frame();
  glFinish();
  while (state.KeepRunningBatch(kFramesBetweenFinishes)) {
    for (int number = 0; number < kFramesBetweenFinishes; ++number) frame();
    glFinish();
  }
}

/// With the ingest of a frame of the stream.
void PlayFrame(benchmark::State& state) {
  Play play({});
  TimeFrames(state, play.season.GetWindow(), [&] { play.Advance(); });
}

void EditorFrame(benchmark::State& state) {
  OfflineSeason season;
  season.OpenEditor();
  TimeFrames(state, season.GetWindow(), [&] { season.Step(); });
}

BENCHMARK(FrameParseOnly);
BENCHMARK(FrameIngest);
BENCHMARK(WorldFrame)->Arg(1)->Arg(10);
BENCHMARK(BodyBuild);
// A software driver draws on threads of its own, and a card takes no processor time at all.
BENCHMARK(RenderFloor)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(RenderPlay)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(RenderEditor)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(PlayFrame)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(EditorFrame)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace Ovanta::Stage
