/*
 * Exercises the container through its typed helpers: factories are registered under a type, looked
 * up by that same type, and asked for instances with or without arguments. Each test builds its
 * own container, so registrations don't leak between them. The expectations fix which mistakes
 * throw, which merely return false, and when a factory is disposed.
 */
#include <gmock/gmock.h>

#include "engine/reflect/type_builder.h"
#include "toolkit/ioc/container_extensions.h"

namespace BrumelToolkit::IOC {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct IShape {
  virtual ~IShape() = default;
};

struct Square : IShape {
  static void Describe(TypeBuilder<Square>& type) {
    type.Implements<IShape>().Field("side", &Square::side);
  }
  explicit Square(int side = 1) : side(side) {}
  int side;
};

// Counts disposals, so a test can tell a factory that was replaced from one that was removed.
struct CountingFactory : IInstanceFactory {
  Reflected GetInstance() override { return {}; }
  void Dispose() override { ++disposals; }
  int disposals = 0;
};

TEST(Container, KeysAreExactTypes) {
  Container container;
  const auto square = std::make_shared<Square>();
  WithSingleton<IShape>(container, square);

  EXPECT_EQ(Make<IShape>(container), square);
  EXPECT_THAT([&] { Make<Square>(container); },
              ThrowsMessage<InstanceFactoryNotFoundException>(
                  StrEq("Not found factory of type BrumelToolkit.IOC.Square")));
  // Starts out non-null to show that a failed TryMake clears its output.
  std::shared_ptr<Square> found = square;
  EXPECT_FALSE(TryMake(container, found));
  EXPECT_EQ(found, nullptr);

  // A null singleton still counts as registered: the lookup succeeds and yields null.
  WithSingleton(container, found);
  EXPECT_TRUE(Let<Square>(container).IsExist());
  EXPECT_EQ(Let<Square>(container).Make(), nullptr);
  // Registration accepts an instance of the wrong type; the mismatch surfaces only in Make.
  WithSingleton(container, TypeOf<int>(), Box(square));
  EXPECT_THROW(Make<int>(container), std::bad_cast);
}

TEST(Container, OnlyRemovalDisposesAFactory) {
  Container container;
  const auto first = std::make_shared<CountingFactory>();
  const auto second = std::make_shared<CountingFactory>();
  container.Add(TypeOf<Square>(), first);
  // The second Add replaces the first factory without disposing it, and the second Remove finds
  // nothing left to dispose.
  container.Add(TypeOf<Square>(), second);
  Remove<Square>(container);
  Remove<Square>(container);
  EXPECT_EQ(first->disposals, 0);
  EXPECT_EQ(second->disposals, 1);
}

TEST(Container, ConstructorsNeedTheirOwnArguments) {
  Container container;
  WithConstructor<Square, int>(container, [](int side) { return std::make_shared<Square>(side); });
  EXPECT_EQ(Make<Square>(container, 4)->side, 4);
  EXPECT_THROW(Make<Square>(container), std::invalid_argument);
  EXPECT_THROW(Make<Square>(container, std::string("4")),
               Exceptions::InstanceFactoryTypeInvalidException);

  // The untyped overload gets its arguments as std::any values, so the function has to cast them
  // itself.
  WithConstructor(container, TypeOf<Square>(), [](InstanceFactory::Arguments args) {
    return Box(std::make_shared<Square>(std::any_cast<int>(args[0])));
  });
  EXPECT_EQ(Make(container, TypeOf<Square>(), std::vector<std::any>{5}).As<Square>()->side, 5);

  WithNew<Square>(container);
  // IShape can be registered this way too; the failure comes when an instance is requested.
  WithNew<IShape>(container);
  EXPECT_NE(Make<Square>(container), Make<Square>(container));
  EXPECT_THROW(Make<IShape>(container), Exceptions::ConstructorException);
}

TEST(Container, CopiesAreRegisteredUnderTheSourcesOwnClass) {
  Container container;
  RegisterTypes<Square>();
  const auto source = std::make_shared<Square>(6);
  // The type argument IShape doesn't become the key; the copy is filed under Square, the class of
  // the source object.
  WithInstanceCopy<IShape>(container, source);
  EXPECT_FALSE(Exists<IShape>(container));
  EXPECT_NE(Make<Square>(container), source);
  EXPECT_EQ(Make<Square>(container)->side, 6);
  EXPECT_THROW(WithInstanceCopy(container, Reflected()), std::invalid_argument);
}

}  // namespace
}  // namespace BrumelToolkit::IOC
