#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/engine_types.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

/// After a stall the fixed steps fall behind, or catching up would stall the next frame too.
constexpr float kMostCatchUp = 0.25F;

}  // namespace

Runtime::Runtime() {
  RegisterEngineTypes();
  Time::Reset();
  // Made first, so that they are the last services to end.
  ClearSchedule();
  Application::Instance();
  Scene::Instance();
  EventSystem::Instance();
}

Runtime::~Runtime() {
  Application::Instance().NotifyQuit();
  // Objects first, while the tasks, steps and services that their last callbacks use still work.
  Scene::Instance().DestroyAll();
  DestroyWaitingTasks();
  ClearSchedule();
  // The tasks and steps just freed held the last handles of some objects, and their cleanups can
  // destroy or make others.
  Scene::Instance().DestroyAll();
  EndServices();
  // A service's end can leave a task waiting that nothing will wake, and freeing that task can
  // make a service anew; neither outlives the runtime.
  DestroyWaitingTasks();
  EndServices();
}

void Runtime::Step(float seconds) {
  Scene& scene = Scene::Instance();
  Time::BeginFrame(seconds);
  RunPhase(Phase::Input);
  scene.StartComponents();

  _unsimulated = std::min(_unsimulated + seconds, kMostCatchUp);
  for (; _unsimulated >= Time::kFixedDeltaTime; _unsimulated -= Time::kFixedDeltaTime) {
    scene.UpdateComponents(UpdateKind::Fixed);
    RunPhase(Phase::Fixed);
    RunPhase(Phase::Physics);
  }

  scene.UpdateComponents(UpdateKind::Frame);
  for (const Phase phase : {Phase::Streams, Phase::Waits, Phase::Tweens}) RunPhase(phase);
  // What the update has made starts before it is first drawn.
  scene.StartComponents();
  RunPhase(Phase::Animators);

  scene.UpdateComponents(UpdateKind::Late);
  for (const Phase phase : {Phase::Late, Phase::BeforeDraw, Phase::Draw, Phase::EndOfFrame}) {
    RunPhase(phase);
  }
  scene.FinishFrame();
}

}  // namespace Engine
