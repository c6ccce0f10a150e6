/*
 * Renders a camera into a bitmap of the size of `rect`, and encodes that in the chosen file
 * format. Saving runs the whole chain each time: capture, encode, then replace the file.
 */
#include "game/core/util/camera_screen_shot.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/system/data_folder.h"
#include "engine/system/files.h"

namespace Ovanta::Util {

void CameraScreenShot::Describe(TypeBuilder<CameraScreenShot>& type) {
  type.Base<Component>()
      .Field("captureCamera", &CameraScreenShot::captureCamera)
      .Field("rect", &CameraScreenShot::rect)
      .Field("textureFormat", &CameraScreenShot::textureFormat)
      .Field("fileFormat", &CameraScreenShot::fileFormat);
}

void CameraScreenShot::Reset() { captureCamera = GetComponent<Camera>(); }

std::shared_ptr<Texture> CameraScreenShot::Capture() const {
  const Vector2Int size(rect.Size());
  Bitmap picture(size);
  // The negative offset moves the corner of `rect` to the bitmap's origin. With a corner of (10,
  // 20) and a size of 100 by 50, the bitmap's pixel (0, 0) is the rendered (10, 20), and 90 by 30
  // pixels are covered.
  picture.Paste(captureCamera->Render(size), -Vector2Int(rect.Min()));
  if (textureFormat == TextureFormat::RGB24) {
    // The pixels have an alpha either way, so a format without one is shown by making them opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  }
  return std::make_shared<Texture>(std::move(picture));
}

std::string CameraScreenShot::GetBytes(const Texture& texture) const {
  if (fileFormat == FileFormat::PNG) return texture.Pixels().EncodePng();
  return fileFormat == FileFormat::JPG ? texture.Pixels().EncodeJpg() : "";
}

void CameraScreenShot::Save(const std::filesystem::path& path) const {
  ReplaceFile(path, GetBytes(*Capture()));
}

void CameraScreenShot::SaveAtPersistence(const std::string& filename) const {
  Save(DataFolder::Path().value() / (filename + (fileFormat == FileFormat::PNG ? ".png" : ".jpg")));
}

void CameraScreenShot::Test() const { Save(DataFolder::Path().value() / "test.png"); }

}  // namespace Ovanta::Util
