/// What a part is made from: the catalogue, another part, or a description.
#pragma once

#include <string>

#include "game/body/attach/attach_kinds.h"
#include "game/body/metadata/body_metadata.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::Body {

// Carries the key, kind, body and game mode that a part is made with, plus what its source adds.
// `AttachControlHelperFactory` picks the part's behaviour from `type` alone, so that field must
// suit the context that carries it.
class AttachController;
class BodyController;

struct AttachBuildContext {
  virtual ~AttachBuildContext() = default;

  std::string attachKey;
  AttachType type;
  Ref<BodyController> body;
  GameMode gameMode;

 protected:
  // Protected, so a context is made only through a derived type. In the initialisers the
  // parameters hide the members of the same name.
  AttachBuildContext(std::string key, AttachType type, Ref<BodyController> body, GameMode mode)
      : attachKey(std::move(key)), type(type), body(std::move(body)), gameMode(mode) {}
};

struct InEditorAttachBuildContext final : AttachBuildContext {
  InEditorAttachBuildContext(std::string key, Ref<BodyController> body, GameMode mode)
      : AttachBuildContext(std::move(key), AttachType::BiologyEditor, std::move(body), mode) {}
};

struct MirrorAttachBuildContext final : AttachBuildContext {
  MirrorAttachBuildContext(AttachController& origin, Ref<BodyController> body, GameMode mode);

  // The part being copied, which `CreateMirror` passes as its own controller.
  Ref<AttachController> origin;
};

struct DeserializeAttachBuildContext final : AttachBuildContext {
  // The key comes from the description, but the caller chooses the kind.
  DeserializeAttachBuildContext(Ref<BodyController> body, const Metadata::AttachMetadata& metadata,
                                AttachType type, GameMode mode)
      : AttachBuildContext(metadata.attachType, type, std::move(body), mode), metadata(metadata) {}

  // A copy, so the caller's description need not outlive the context.
  Metadata::AttachMetadata metadata;
};

}  // namespace Ovanta::Body
