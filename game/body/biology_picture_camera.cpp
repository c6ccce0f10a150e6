/*
 * Builds a creature on a body kept for pictures, captures it and strips the body again. OnStart
 * must have run first, because RebuildBody uses the material, collider and animator that
 * Initialize looks up.
 */
#include "game/body/biology_picture_camera.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "toolkit/assets/asset_path.h"

namespace Ovanta {

void BiologyPictureCamera::Describe(TypeBuilder<BiologyPictureCamera>& type) {
  type.Base<Component>()
      .Attribute(AssetManagement::AssetPathAttribute("Others/Prefabs/BiologyPictureCamera"))
      .Field("screenShot", &BiologyPictureCamera::screenShot)
      .Field("body", &BiologyPictureCamera::body);
}

void BiologyPictureCamera::OnStart() {
  body->Initialize(GameMode::Survival, Body::BodyType::GamePlayRuntime);
}

std::shared_ptr<Texture> BiologyPictureCamera::CreatePicture(
    const Body::Metadata::BodyMetadata& metadata) const {
  body->RebuildBody(metadata, Body::BodyType::GamePlayRuntime);
  std::shared_ptr<Texture> picture = screenShot->Capture();
  // RebuildBody adds parts and removes none, so without this the next picture would show this
  // creature's parts as well.
  SetDefault();
  screenShot->GetSceneObject().SetActive(false);
  return picture;
}

}  // namespace Ovanta
