/*
 * Covers pools at three levels: a plain pool with a loader function, the global table of pools by
 * id, and the factories that pool objects by type or scene objects by asset path. Items pass from
 * creation to collection and back to reuse, and the hooks record that path. The last test turns to
 * asset loading, on which the scene object factories build.
 */
#include "tests/support/engine_test.h"
#include "toolkit/pool/asset_factory.h"
#include "toolkit/pool/object_factory.h"

namespace BrumelToolkit::ObjectPool {
namespace {

namespace Asset = AssetManagement::Asset;
using testing::StartsWith;
using testing::ThrowsMessage;

// Appends a word for each hook, so one string shows both which hooks ran and their order.
struct Hooks : IPoolEventHandler {
  void OnCreate() override { calls += "create "; }
  void OnReuse() override { calls += "reuse "; }
  void OnCollect() override { calls += "collect "; }
  std::string calls;
};

struct Pebble : Component, Hooks {
  static void Describe(TypeBuilder<Pebble>& type) {
    type.Base<Component>().Attribute(AssetManagement::AssetPathAttribute("Test/Pebble"));
  }
};

struct Boulder : Pebble {};

namespace Other {
// Has the same short name as the outer Hooks but is a distinct type, which a pool id built from
// the short name alone would confuse.
struct Hooks {};
}  // namespace Other

class PoolTest : public Testing::EngineTest {
 protected:
  PoolTest() {
    RegisterTypes<Pebble>();
    AddAsset("Test/Pebble.json", R"({"Pebble": {}, "position": [1, 2, 3]})");
  }

  // Compares only the start of the message, so details that follow it may vary.
  static auto Fails(const char* message) {
    return ThrowsMessage<std::runtime_error>(StartsWith(message));
  }
};

TEST_F(PoolTest, ItemsHearTheirHooksAndComeBackLastFirst) {
  ObjectPool<Hooks> pool("hooks", [] { return std::make_shared<Hooks>(); });
  const auto made = pool.GetItem();
  // The preloaded item goes into the pool before made does. Items come back last in, first out, so
  // made is returned first and the preloaded one second. The latter hears collect but no create.
  pool.Preload(1);
  pool.Collect(made);
  EXPECT_THAT([&] { pool.Collect(made); }, Fails("Duplicate pooling item >> "));

  EXPECT_EQ(pool.GetItem(), made);
  EXPECT_EQ(made->calls, "create collect reuse ");
  EXPECT_EQ(pool.GetItem()->calls, "collect reuse ");
}

TEST_F(PoolTest, MisuseIsReported) {
  const auto empty = std::make_shared<ObjectPool<Hooks>>("empty");
  Pool::AddPool(empty);
  EXPECT_THAT([&] { Pool::AddPool(empty); }, Fails("duplicate pool id in global table"));
  EXPECT_THAT([&] { empty->GetItem(); }, Fails("Stack empty!"));
  // A missing loader is reported even when zero items are asked for.
  EXPECT_THAT([&] { empty->Preload(0); }, Fails("Loader is not register"));
  EXPECT_THAT([] { Pool::Collect("empty", {}); }, Fails("Can't collect 'null' !"));
  // The pool is looked up before the item is checked, so an unknown id is reported even though the
  // item is null as well.
  EXPECT_THAT([] { Pool::Collect("other", {}); }, Fails("Pool(other) not found"));
  EXPECT_THAT([] { AssetFactory<Pebble>::Spawn(""); }, Fails("Argument cannot be null"));
  EXPECT_FALSE(Pool::Get("other"));
}

TEST_F(PoolTest, TypesThatShareAShortNameHaveSeparatePools) {
  const auto first = ObjectFactory<Hooks>::Get();
  ObjectFactory<Hooks>::Collect(first);
  EXPECT_NE(ObjectFactory<Other::Hooks>::Get(), nullptr);
  // The lookup by runtime type shares its pool with the typed factory, so it finds the item
  // collected above.
  EXPECT_EQ(ObjectFactory<>::Get(TypeOf<Hooks>()).Share<Hooks>(), first);
}

TEST_F(PoolTest, SceneObjectsWaitInactiveInTheirContainer) {
  const Ref<Pebble> pebble = AssetFactory<Pebble>::Spawn();
  const Ref<Pebble> destroyed = AssetFactory<Pebble>::Spawn();
  AssetFactory<Pebble>::Despawn(*pebble);
  AssetFactory<>::DespawnComponent(*destroyed);
  EXPECT_FALSE(pebble->GetSceneObject().ActiveSelf());
  EXPECT_EQ(pebble->GetTransform().Parent()->Name(), "ObjectPool--Test/Pebble");
  // This object was despawned last and would be next in line. The pool must pass over it once it
  // is destroyed and hand out pebble instead.
  DestroyImmediate(destroyed->GetSceneObject());

  EXPECT_EQ(AssetFactory<Pebble>::Spawn(), pebble);
  EXPECT_TRUE(pebble->IsActiveAndEnabled());
  EXPECT_EQ(pebble->GetTransform().Position(), Vector3(1, 2, 3));

  AssetFactory<Pebble>::Despawn(*pebble);
  AssetFactory<>::Clear();
  Step();
  EXPECT_FALSE(pebble);
}

TEST_F(PoolTest, AssetsLoadByInheritedPathAndACancelledLoadFailsAsMissing) {
  const char* missing = "The object you want Instantiate is Null, Test/";
  // The path comes from the attribute on Pebble. The asset exists but holds no Boulder, which
  // gives null instead of an error.
  EXPECT_EQ(Asset::Load<Boulder>(), nullptr);
  EXPECT_THAT([] { Asset::Load<SceneObject>("Test/None"); }, Fails(missing));
  EXPECT_THAT([] { Asset::Load<Transform>(); }, Fails("Not found AssetPathAttribute of type"));

  const CancellationSource source;
  const auto load = Asset::LoadAsync<Pebble>(source.Token());
  const auto copy = Asset::InstantiateAsync<Pebble>(source.Token());
  // Both requests share the cancelled token, yet only the load fails; the instantiation still
  // delivers an enabled copy.
  source.Cancel();
  EXPECT_TRUE(Await(copy)->IsActiveAndEnabled());
  EXPECT_THAT([&] { load.Result(); }, Fails(missing));
}

}  // namespace
}  // namespace BrumelToolkit::ObjectPool
