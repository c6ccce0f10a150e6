/// Takes a camera's picture.
#pragma once

#include <filesystem>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/prelude.h"

namespace Ovanta::Util {

class CameraScreenShot final : public Component {
 public:
  enum class FileFormat { JPG = 0, PNG = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(FileFormat, JPG, PNG)
  enum class TextureFormat { RGBA32, RGB24 };
  BOOST_DESCRIBE_NESTED_ENUM(TextureFormat, RGBA32, RGB24)

  static void Describe(TypeBuilder<CameraScreenShot>& type);

  /// Takes the camera of its own object.
  void Reset();

  /// Renders at the size of `rect`, and reads from its corner on as far as the picture goes.
  std::shared_ptr<Texture> Capture() const;
  /// The content of a file; empty for an unknown format.
  std::string GetBytes(const Texture& texture) const;

  void Save(const std::filesystem::path& path) const;
  /// Into the data folder, with the format's extension.
  void SaveAtPersistence(const std::string& filename) const;
  void Test() const;

  Ref<Camera> captureCamera;
  Rect rect;
  TextureFormat textureFormat = TextureFormat::RGBA32;
  FileFormat fileFormat = FileFormat::JPG;
};

}  // namespace Ovanta::Util
