#include "toolkit/ui/animation/jelly.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::UI::Animation::Jelly {
namespace {

Tween FadeTo(CanvasGroup& group, float goal, float seconds) {
  const auto setAlpha = [](CanvasGroup& target, float alpha) { target.alpha = alpha; };
  return TweenProperty(group, &CanvasGroup::alpha, setAlpha, goal, seconds);
}

Tween SpringTo(Transform& frame, float size, float seconds) {
  return TweenScale(frame, Vector3(size), seconds).SetEase(Ease::OutBack);
}

}  // namespace

template <class T>
void FadePart::DescribeFields(TypeBuilder<T>& type) {
  type.Field("canvasGroup", &FadePart::canvasGroup)
      .Field("fadeInTime", &FadePart::fadeInTime)
      .Field("fadeOutTime", &FadePart::fadeOutTime);
}

void FadePart::JoinEnter(const Tween& sequence) const {
  if (!canvasGroup || fadeInTime <= 0) return;
  canvasGroup->alpha = 0;
  sequence.Join(FadeTo(*canvasGroup, 1, fadeInTime));
}

void FadePart::JoinExit(const Tween& sequence) const {
  if (canvasGroup && fadeOutTime > 0) sequence.Join(FadeTo(*canvasGroup, 0, fadeOutTime));
}

template <class T>
void ScalePart::DescribeFields(TypeBuilder<T>& type) {
  type.Field("frame", &ScalePart::frame)
      .Field("scaleInTime", &ScalePart::scaleInTime)
      .Field("scaleOutTime", &ScalePart::scaleOutTime)
      .Field("scaleOutSize", &ScalePart::scaleOutSize);
}

void ScalePart::JoinEnter(const Tween& sequence) const {
  if (!frame || scaleInTime <= 0) return;
  frame->SetLocalScale(Vector3(0));
  sequence.Join(SpringTo(*frame, 1, scaleInTime));
}

void ScalePart::JoinExit(const Tween& sequence) const {
  if (frame && scaleOutTime > 0) sequence.Join(SpringTo(*frame, scaleOutSize, scaleOutTime));
}

void Animation_Fade::Describe(TypeBuilder<Animation_Fade>& type) {
  DescribeFields(type.Base<BasicAnimation>());
}

void Animation_Fade::Reset() { canvasGroup = GetComponent<CanvasGroup>(); }

void Animation_Scale::Describe(TypeBuilder<Animation_Scale>& type) {
  DescribeFields(type.Base<BasicAnimation>());
}

void Animation_Window::Describe(TypeBuilder<Animation_Window>& type) {
  ScalePart::DescribeFields(type.Base<BasicAnimation>());
  FadePart::DescribeFields(type);
}

}  // namespace BrumelToolkit::UI::Animation::Jelly
