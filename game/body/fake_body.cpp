/*
 * Takes placeholders from a pool and gives them back. A pooled body may still carry its last
 * user's state, so `Create` binds a new animator to its transform and resets rotation and scale,
 * the latter from the loaded template.
 */
#include "game/body/fake_body.h"

#include "toolkit/pool/asset_factory.h"

namespace Ovanta::Body {

void FakeBody::Describe(TypeBuilder<FakeBody>& type) {
  type.Base<Component>().Attribute(AssetManagement::AssetPathAttribute("Body/Prefabs/FakeBody"));
}

Ref<FakeBody> FakeBody::Create() {
  const Ref<FakeBody> body = ObjectPool::AssetFactory<FakeBody>::Spawn();
  body->_animationController = FakeAnimator(body->GetTransform());
  body->SetRotation({});
  body->SetScale(AssetManagement::Asset::Load<FakeBody>()->Scale());
  return body;
}

void FakeBody::Recovery() { ObjectPool::AssetFactory<FakeBody>::Despawn(*this); }

}  // namespace Ovanta::Body
