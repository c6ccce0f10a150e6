/// The attribute by which a class names its template or asset.
#pragma once

#include <string>

#include "engine/reflect/attribute.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::AssetManagement {

/// Subclasses inherit it.
class AssetPathAttribute final : public Attribute {
 public:
  explicit AssetPathAttribute(std::string path) : _path(std::move(path)) {}

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace BrumelToolkit::AssetManagement
