/// The ready-made transitions of views: a fade, a springy scale, and both together.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "toolkit/ui/animation/basic_animation.h"

namespace BrumelToolkit::UI::Animation::Jelly {

/// A part adds its tween to a sequence, unless it has no target or its time is 0.
struct FadePart {
  template <class T>
  static void DescribeFields(TypeBuilder<T>& type);

  void JoinEnter(const Tween& sequence) const;
  void JoinExit(const Tween& sequence) const;

  Ref<CanvasGroup> canvasGroup;
  float fadeInTime = 0.3F;
  float fadeOutTime = 0.2F;
};

struct ScalePart {
  template <class T>
  static void DescribeFields(TypeBuilder<T>& type);

  void JoinEnter(const Tween& sequence) const;
  void JoinExit(const Tween& sequence) const;

  Ref<Transform> frame;
  float scaleInTime = 0.2F;
  float scaleOutTime = 0.2F;
  float scaleOutSize = 0.5F;
};

/// Plays its parts together. An exit does not stop an entrance that is still running.
template <class... Parts>
class JoinedAnimation : public BasicAnimation, public Parts... {
 private:
  Task<> DoEnter(CancellationToken ct) final {
    const Tween sequence = Tween::Sequence();
    (Parts::JoinEnter(sequence), ...);
    return sequence.Wait(std::move(ct));
  }
  Task<> DoExit(CancellationToken ct) final {
    const Tween sequence = Tween::Sequence();
    (Parts::JoinExit(sequence), ...);
    return sequence.Wait(std::move(ct));
  }
};

class Animation_Fade final : public JoinedAnimation<FadePart> {
 public:
  static void Describe(TypeBuilder<Animation_Fade>& type);

  /// Takes the group of its own object.
  void Reset();
};

class Animation_Scale final : public JoinedAnimation<ScalePart> {
 public:
  static void Describe(TypeBuilder<Animation_Scale>& type);

  void Reset() { frame = GetTransform(); }
};

class Animation_Window final : public JoinedAnimation<ScalePart, FadePart> {
 public:
  static void Describe(TypeBuilder<Animation_Window>& type);

  void Reset() { frame = GetTransform(); }
};

}  // namespace BrumelToolkit::UI::Animation::Jelly
