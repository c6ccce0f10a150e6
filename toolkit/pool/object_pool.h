/// A stack of items that wait to be used again.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/scene_object.h"
#include "toolkit/pool/pool_events.h"
#include "toolkit/pool/pooling_exception.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::ObjectPool {

/// A pool whose item type is known only at run time.
class IObjectPool : public IDisposable {
 public:
  virtual const std::string& Name() const = 0;
  /// The items that wait in it.
  virtual int Count() const = 0;
  /// Empty when it has no loader.
  virtual std::function<Reflected()> LoadFunction() const = 0;
  virtual Reflected GetObject() = 0;
  /// Throws `std::bad_cast` for an item of another type.
  virtual void CollectObject(const Reflected& item) = 0;
  /// Adds new items, which hear that they are collected but not that they were created.
  virtual void Preload(int count) = 0;
};

class IObjectLoader {
 public:
  virtual ~IObjectLoader() = default;
  virtual Reflected CreatePoolItem() = 0;
};

/// How a pool holds its items. Plain objects are shared.
template <class T>
struct PoolItem {
  using Handle = std::shared_ptr<T>;

  static Reflected Box(const Handle& item) { return Reflected::Of(item); }
  static Handle Unbox(const Reflected& item) { return item.Share<T>(); }
  static const void* Identity(const Handle& item) { return item.get(); }

  template <class Hook>
  static Hook* Find(const Handle& item) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<Hook*>(item.get());
    } else {
      return nullptr;
    }
  }
};

/// Objects of any described class; their hooks must be in their description.
template <>
struct PoolItem<void> {
  using Handle = Reflected;

  static Reflected Box(const Handle& item) { return item; }
  static Handle Unbox(const Reflected& item) { return item; }
  static const void* Identity(const Handle& item) { return item.As(*item.GetType()); }

  template <class Hook>
  static Hook* Find(const Handle& item) {
    return item.As<Hook>();
  }
};

/// Scene objects stay the scene's.
template <>
struct PoolItem<SceneObject> {
  using Handle = Ref<SceneObject>;

  static Reflected Box(const Handle& item) { return Reflected::Of(item); }
  static Handle Unbox(const Reflected& item) { return item.As<SceneObject>(); }
  static const void* Identity(const Handle& item) { return item.Identity(); }

  template <class Hook>
  static Hook* Find(const Handle& item) {
    return item->GetComponent<Hook>().Get();
  }
};

template <class T>
using ObjectLoader = std::function<typename PoolItem<T>::Handle()>;

/// "Duplicate pooling item >> " and the item's text.
[[noreturn]] void ThrowDuplicate(const Reflected& item);

/// Last in, first out. Every failure is a `PoolingException`.
template <class T = void>
class ObjectPool : public IObjectPool {
  using Traits = PoolItem<T>;

 public:
  using Item = typename Traits::Handle;

  explicit ObjectPool(std::string poolName, ObjectLoader<T> objectLoader = {})
      : objectLoader(std::move(objectLoader)), _name(std::move(poolName)) {}

  const std::string& Name() const final { return _name; }
  int Count() const final { return static_cast<int>(stack.size()); }
  bool IsItemPooled(const Item& item) const { return _pooled.contains(Traits::Identity(item)); }

  std::function<Reflected()> LoadFunction() const final {
    if (!objectLoader) return {};
    return [load = objectLoader] { return Traits::Box(load()); };
  }

  /// A waiting item, or else a new one.
  virtual Item GetItem() {
    while (!stack.empty()) {
      const Item item = stack.back();
      stack.pop_back();
      _pooled.erase(Traits::Identity(item));
      if (!item) continue;
      if (auto* hook = Traits::template Find<IPoolReuseEvent>(item)) hook->OnReuse();
      return item;
    }
    if (!objectLoader) throw PoolingException("Stack empty!");
    return Create();
  }

  virtual void Collect(const Item& item) {
    if (!item) throw PoolingException("Can't collect 'null' !");
    if (IsItemPooled(item)) ThrowDuplicate(Traits::Box(item));
    // The hook may clear the very reference that `item` is.
    const Item held = item;  // NOLINT(performance-unnecessary-copy-initialization)
    if (auto* hook = Traits::template Find<IPoolCollectEvent>(held)) hook->OnCollect();
    stack.push_back(held);
    _pooled.insert(Traits::Identity(held));
  }

  virtual Item Create() {
    if (!objectLoader) throw PoolingException("object loader is not registered");
    const Item item = objectLoader();
    if (!item) throw PoolingException("the object you created is null");
    if (auto* hook = Traits::template Find<IPoolCreateEvent>(item)) hook->OnCreate();
    return item;
  }

  Reflected GetObject() final { return Traits::Box(GetItem()); }

  void CollectObject(const Reflected& item) final {
    const Item typed = Traits::Unbox(item);
    if (item && !typed) throw std::bad_cast();
    Collect(typed);
  }

  void Preload(int count) final {
    if (!objectLoader) throw PoolingException("Loader is not register");
    for (int i = 0; i < count; ++i) Collect(objectLoader());
  }

  void Dispose() override {
    _pooled.clear();
    stack.clear();
  }

 protected:
  ObjectLoader<T> objectLoader;
  std::vector<Item> stack;

 private:
  std::unordered_set<const void*> _pooled;
  std::string _name;
};

}  // namespace BrumelToolkit::ObjectPool
