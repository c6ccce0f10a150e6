/// What goes into the body editor, and what comes out.
#pragma once

#include <functional>

#include <boost/describe/enum.hpp>

#include "game/body/metadata/body_metadata.h"

namespace Ovanta::EditMode {

struct EditChange {
  static EditChange Changed(Body::Metadata::SharedBody body) { return {true, std::move(body)}; }
  static EditChange NoChange() { return {}; }

  bool isChanged = false;
  Body::Metadata::SharedBody bodyMetadata;
};

using EditCallback = std::function<void(EditChange)>;

/// The budget of an edit, which may change while the editor is open.
class IDnaPointProvider {
 public:
  virtual ~IDnaPointProvider() = default;
  virtual int TotalDna() const = 0;
};

/// The panel's tabs. Each is a bit, by which the template shows its page.
enum class BiologyEditorMode { Attach = 1, Paint = 2 };
BOOST_DESCRIBE_ENUM(BiologyEditorMode, Attach, Paint)

enum class EditResultType { Modified = 0, Unmodified = 1 };

}  // namespace Ovanta::EditMode
