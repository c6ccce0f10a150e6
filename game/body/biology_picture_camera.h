/// Takes still pictures of creatures, on a body of its own that stands out of sight.
#pragma once

#include "game/body/body_controller.h"
#include "game/core/util/camera_screen_shot.h"

namespace Ovanta {

/// It is ready once it has started.
class BiologyPictureCamera final : public Component {
 public:
  static void Describe(TypeBuilder<BiologyPictureCamera>& type);

  std::shared_ptr<Texture> CreatePicture(const Body::Metadata::BodyMetadata& metadata) const;
  void SetDefault() const { body->SetDefault(); }
  /// No picture is kept, so there is nothing to clear.
  void ClearCache() const {}

 private:
  void OnStart() override;

  Ref<Util::CameraScreenShot> screenShot;
  Ref<Body::BodyController> body;
};

}  // namespace Ovanta
