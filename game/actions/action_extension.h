/// The front door of the action library: running, stopping and finding actions, and the properties
/// that they change.
#pragma once

#include "engine/math/color.h"
#include "game/actions/action.h"

namespace Engine {
class Text;
}

namespace VxActions::VxActionExtension {

/// A scene object, given directly or by one of its components.
struct Subject : Target {
  Subject(SceneObject& object) : Ref(object) {}
  Subject(const Component& component) : Ref(component.GetSceneObject()) {}
  Subject(const Ref& object) : Ref(object) {}

  template <std::derived_from<Component> T>
  Subject(const Engine::Ref<T>& component)
      : Ref(component ? &component->GetSceneObject() : nullptr) {}
};

// Once the manager has been destroyed, these do nothing and return nothing.

inline bool IsRunning(const Subject& target) { return static_cast<bool>(target); }
StatePtr RunAction(const Subject& target, const std::shared_ptr<VxAction>& action);
/// Several run as a sequence. Nothing for a component that is gone.
StatePtr RunActions(const Subject& target, const TimedList& actions);
void AddAction(const Subject& target, const std::shared_ptr<VxAction>& action, bool paused);
void AddActions(const Subject& target, bool paused, const TimedList& actions);

StatePtr Repeat(const Subject& target, unsigned times, const TimedList& actions);
StatePtr Repeat(const Subject& target, unsigned times, const TimedPtr& action);
StatePtr RepeatForever(const Subject& target, const TimedList& actions);
/// The repeat takes over the action's tag.
StatePtr RepeatForever(const Subject& target, const TimedPtr& action);

void StopAllActions(const Subject& target);
void StopAction(const Subject& target, const StatePtr& actionState);
void StopAction(const Subject& target, int tag);
std::shared_ptr<const VxAction> GetAction(const Subject& target, int tag);
StatePtr GetActionState(const Subject& target, int tag);

// Without a target or the component in question, these do nothing and return zero.

bool GetVisible(const Subject& target);
void SetVisible(const Subject& target, bool curVis);

/// Of its canvas group, else its image, else its renderer.
float GetOpacity(const Subject& target);
float GetOpacity(const Ref<Text>& curT);
/// Without a canvas group or an image, it goes on to the children.
void SetOpacity(const Subject& target, float curA);
void SetTextOpacity(const Subject& obj, float curA);
/// Makes every renderer of the tree transparent.
void Hide(const Subject& target);

/// Of the renderer's own material.
Color GetColor(const Subject& target);
void SetColor(const Subject& target, Color curColor);

/// Of its own particle system, else the first positive one below it, else -1.
float GetParticleStartSize(const Subject& target);
/// In the whole tree.
void SetParticleSize(const Subject& target, float size);

}  // namespace VxActions::VxActionExtension
