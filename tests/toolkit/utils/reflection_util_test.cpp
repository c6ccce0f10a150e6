#include "toolkit/utils/reflection_util.h"

#include <gmock/gmock.h>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::Utils::ReflectionUtil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::Pointee;
using testing::Property;
using testing::SizeIs;
using testing::UnorderedElementsAre;

struct Mark : Attribute {};
struct SubMark : Mark {};
struct IThing {};

template <class T>
struct Generic {};

struct Sample : Generic<int>, IThing {
  static void Describe(TypeBuilder<Sample>& type) {
    type.Base<Generic<int>>().Implements<IThing>();
    type.Field("hidden", &Sample::hidden).With(SubMark());
    type.RuntimeField("list", &Sample::list).Public().With(Mark()).With(SubMark());
    type.StaticField("shared", &shared).Public().With(Mark());
    type.Property("Twice", &Sample::Twice).With(Mark());
  }

  int Twice() const { return hidden * 2; }

  int hidden = 0;
  std::shared_ptr<std::vector<int>> list;
  static inline int shared = 0;
};

auto Named(const char* name) { return Pointee(Property(&Member::Name, name)); }

TEST(ReflectionUtil, SubclassesAreFoundAlongBaseClassesOnly) {
  const Type* sample = &TypeOf<Sample>();
  EXPECT_TRUE(IsSubclassOf(sample, *sample));
  EXPECT_TRUE(IsSubclassOf(sample, GenericTypeOf<Generic>()));
  EXPECT_FALSE(IsSubclassOf(sample, TypeOf<Generic<float>>()));
  EXPECT_FALSE(IsSubclassOf(sample, TypeOf<IThing>()));
  EXPECT_FALSE(IsSubclassOf(nullptr, *sample));
  EXPECT_FALSE(IsSubclassOf(&TypeOf<SceneObject>(), TypeOf<Object>()));
}

TEST(ReflectionUtil, EachQuerySeesItsOwnKindOfMembers) {
  const Type& type = TypeOf<Sample>();
  EXPECT_THAT(GetAllFieldsByAttribute<Mark>(type), ElementsAre(Named("list"), Named("shared")));
  EXPECT_THAT(GetAllPropertiesByAttribute<Mark>(type), ElementsAre(Named("Twice")));
  EXPECT_THAT(GetAllMethodByAttribute<Mark>(type), IsEmpty());
  EXPECT_THAT(
      GetAllFieldsAndGroupAttributes<Mark>(type),
      UnorderedElementsAre(Pair(Named("hidden"), SizeIs(1)), Pair(Named("list"), SizeIs(2))));

  std::vector<const Member*> walked;
  const auto pairs = GetAllFieldsWithAttribute<Mark>(type);
  EXPECT_THROW(pairs.ForEach([&](auto pair) { walked.push_back(pair.first); }), std::logic_error);
  EXPECT_THAT(walked, ElementsAre(Named("hidden")));
}

TEST(ReflectionUtil, ACloneSharesWhatItsFieldsPointAt) {
  Sample original;
  original.hidden = 4;
  original.list = std::make_shared<std::vector<int>>();
  const auto clone = MemberwiseClone(Reflected::Of(original)).Share<Sample>();
  EXPECT_EQ(clone->hidden, 4);
  EXPECT_EQ(clone->list, original.list);
  EXPECT_THROW(MemberwiseClone({}), std::invalid_argument);
}

}  // namespace
}  // namespace BrumelToolkit::Utils::ReflectionUtil
