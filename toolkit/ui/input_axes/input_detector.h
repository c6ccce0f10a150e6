/// What measures one gesture of one device, and writes it to an axis.
#pragma once

#include "engine/core/streams.h"
#include "toolkit/ui/input_axes/input_axis.h"

namespace BrumelToolkit::InputAxes {

class IInputDetector {
 public:
  virtual ~IInputDetector() = default;

  virtual std::string AxisName() const = 0;
  /// Empty while it is not registered.
  virtual Ref<IInputAxis> Axis() const = 0;
  virtual void SetAxis(Ref<IInputAxis> axis) = 0;
  virtual void OnInit() = 0;
  virtual void OnDispose() = 0;
};

/// Updates in every frame from its construction on, so it is registered as soon as it is made.
class InputDetectorBase : public Trackable, public IInputDetector {
 public:
  Ref<IInputAxis> Axis() const final { return _axis; }
  void SetAxis(Ref<IInputAxis> axis) final { _axis = std::move(axis); }
  void OnDispose() override { _disposable.Dispose(); }

 protected:
  InputDetectorBase() : _disposable(EveryFrame({this, &InputDetectorBase::OnUpdate})) {}

  virtual void OnUpdate() = 0;
  void SetValue(float value) { _axis->SetValue(value); }

 private:
  ScopedDisposable _disposable;
  Ref<IInputAxis> _axis;
};

}  // namespace BrumelToolkit::InputAxes
