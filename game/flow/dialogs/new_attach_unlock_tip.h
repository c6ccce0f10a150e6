/// Shows the icons of newly unlocked body parts for a moment.
#pragma once

#include "engine/ui/image.h"
#include "game/flow/view_prelude.h"

namespace Ovanta::UI {

class NewAttachUnlockTip final : public UiViewBase,
                                 public IUiViewInitialization<std::vector<std::string>> {
 public:
  static void Describe(TypeBuilder<NewAttachUnlockTip>& type);

  void Initialize(std::vector<std::string> names) override { SetList(names); }
  void SetList(const std::vector<std::string>& names);

 private:
  void OnStart() override;

  /// Copied beside itself for each part.
  Ref<Image> iconTemplate;
};

}  // namespace Ovanta::UI
