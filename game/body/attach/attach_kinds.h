/// The words by which parts are sorted.
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// The first two match `BodyType`.
enum class AttachType { BiologyEditor = 1, GamePlayRuntime = 2, Mirror = 3 };

/// Whether a part sits on the body's outline or on its back.
BOOST_DEFINE_ENUM_CLASS(AttachDirection, Side, Top)

enum class AttachEnds { Head = 0, Tail = 1 };

enum class BodyAttachEventType { Create, Implant, Select, Deselect, Freeze, Unfreeze, Dispose };

struct AttachPositionInfo {
  int vertexRef = 0;
  Vector3 position;
  Vector3 normal;
};

class IAttachCollection {
 public:
  virtual ~IAttachCollection() = default;
};

class AttachCollection final : public IAttachCollection {};

/// A tag of the table of parts.
class AttachTag {
 public:
  static constexpr std::string_view Sight = "sight";
  static constexpr std::string_view Attack = "attack";
  static constexpr std::string_view MoveSpeed = "moveSpeed";
  static constexpr std::string_view Mouth = "mouth";

  AttachTag(std::string_view value) : _value(value) {}
  operator const std::string&() const { return _value; }

 private:
  std::string _value;
};

}  // namespace Ovanta::Body
