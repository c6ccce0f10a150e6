/// Overlays that point at a page's controls, each shown once per device.
#pragma once

#include <array>

#include "game/flow/view_prelude.h"

namespace Ovanta::UI {

enum class TutoMsgType { Home = 1, Pool = 2 };

/// The stored settings whose presence says that a tutorial has been shown.
namespace TutoKey {
inline constexpr std::string_view Home = "tuto_home";
inline constexpr std::string_view Pool = "tuto_pool";
inline constexpr std::array All{Home, Pool};
}  // namespace TutoKey

/// What a tutorial points at.
using TutoObjects = std::vector<Ref<Transform>>;

class TutoMgr {
 public:
  static TutoMgr& Instance();

  void OnMsg(TutoMsgType type, const TutoObjects& objects);
  /// The root of the mode buttons, then that of the help button.
  void OnTutoHome(const TutoObjects& objects);
  /// The root of the breeding display.
  void OnTutoPool(const TutoObjects& objects);
};

class TutoBase : public UiViewBase {
 public:
  /// Draws an object of another view at `sortingOrder`, and so above the tutorial's shade.
  virtual void FloatUp(SceneObject& object, int sortingOrder);
  virtual void FloatDown(SceneObject& object);

 protected:
  /// Puts `mark` on `target`, which floats until the tutorial has closed.
  void PointAt(const Ref<Transform>& target, const Ref<RectTransform>& mark);

 private:
  struct Pointer {
    Ref<Transform> target;
    Ref<RectTransform> mark;
  };

  /// Targets move when the window is resized.
  void OnLateUpdate() final;
  void OnAfterClose() final;

  std::vector<Pointer> _pointers;
};

class TutoHome final : public TutoBase {
 public:
  static void Describe(TypeBuilder<TutoHome>& type);

  void Init(const TutoObjects& objects);

 private:
  Ref<RectTransform> rootHelp;
  Ref<RectTransform> rootMode;
};

class TutoPool final : public TutoBase {
 public:
  static void Describe(TypeBuilder<TutoPool>& type);

  void Init(const TutoObjects& objects) { PointAt(objects.at(0), root); }

 private:
  Ref<RectTransform> root;
};

}  // namespace Ovanta::UI
