/// Things that are loaded once and shared: textures, meshes, sounds, configuration.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

/// Held in a `shared_ptr`. A JSON file whose key "asset" names a registered class is read into
/// that class's described fields; other files are read by the class's `Importer`.
class Asset : public Object {
 public:
  static void Describe(TypeBuilder<Asset>& type) { type.Base<Object>(); }

  /// The last part of its resource path.
  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  std::string _name;
};

/// The attribute of an asset class that is made from files with certain extensions (".svg").
struct Importer final : Attribute {
  /// `path` is the resource path of `file`. Throws when the file is damaged.
  using Read = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file,
                                                    const std::string& path)>;

  Importer(std::vector<std::string> extensions, Read read)
      : extensions(std::move(extensions)), read(std::move(read)) {}

  std::vector<std::string> extensions;
  Read read;
};

}  // namespace Engine
