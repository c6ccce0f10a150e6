/// A control that is clicked.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  Event<> onClick;

 private:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
