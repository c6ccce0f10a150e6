/*
 * Writes and reads records whose Describe functions list their fields, here a Skin holding a list
 * of Bones. The order of the Field calls is the order in the JSON, and reading starts from the
 * members' default values.
 */
#include "engine/reflect/records.h"

#include <gmock/gmock.h>

#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

struct Bone {
  static void Describe(TypeBuilder<Bone>& type) {
    type.Field("weight", &Bone::weight).Field("pose", &Bone::pose);
  }

  float weight = 1;
  std::optional<Matrix4> pose;
};

struct Skin {
  static void Describe(TypeBuilder<Skin>& type) {
    type.Field("name", &Skin::name).Field("index", &Skin::index).Field("bones", &Skin::bones);
  }

  std::string name = "plain";
  int index = 0;
  std::vector<Bone> bones;
};

TEST(Records, AreWrittenInOrderAndReadOverTheirDefaults) {
  EXPECT_EQ(ToJson(Skin{"鱼", 3, {{0.1F}}}),
            R"({"name":"鱼","index":3,"bones":[{"weight":0.1,"pose":null}]})");

  // Unknown keys are skipped and absent ones keep their defaults. The key e03 is row 0, column 3
  // of the matrix, the shift along x.
  const auto skin = FromJson<Skin>(R"({"extra": 1, "bones": [{"pose": {"e03": 5}}]})");
  EXPECT_EQ(skin.name, "plain");
  EXPECT_EQ(skin.bones.at(0).weight, 1);
  EXPECT_EQ(MultiplyPoint(skin.bones[0].pose.value(), {}), Vector3(5, 0, 0));
}

TEST(Records, BadTextsAreErrors) {
  // 4294967296 is 2^32, which would wrap to 0 in a 32-bit int, and 1e300 exceeds a float. The last
  // text nests 100000 deep under a key no field has, so skipped values need a depth limit too.
  const std::vector<std::string> texts{
      "",
      "[]",
      R"({"index": "3"})",
      R"({"index": 1.5})",
      R"({"index": 4294967296})",
      R"({"bones": [{"weight": 1e300}]})",
      R"({"extra": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
  };
  for (const std::string& text : texts) {
    EXPECT_THROW(FromJson<Skin>(text), JsonError) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace Engine
