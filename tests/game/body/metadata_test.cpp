/*
 * Pins down the stored form of creatures: their JSON text, the arithmetic of a robot's blend
 * shape, and the numbering of their files. The text tests read JSON into structures and write it
 * out again. The file test works in a temporary folder, which it opens as the data folder before
 * it loads or saves.
 */
#include <fmt/core.h>

#include "engine/reflect/json.h"
#include "engine/system/data_folder.h"
#include "game/body/metadata/body_meta_data_reader.h"
#include "game/body/metadata/robot_body_structure.h"
#include "tests/support/engine_test.h"

namespace Ovanta::Body::Metadata {
namespace {

TEST(BodyMetadata, ItsTextHasEveryMemberInOrder) {
  const std::string text =
      R"({"name":"","colorId":"c","patternId":"p","sizeGear":2,"blendShapeWeights":[0.1,100.0],)"
      R"("attacheMetas":[{"attachType":"eye","hash":-7,"isMirrorAttachExist":true,)"
      R"("bodyAngle":45.5,"scale":{"x":1.0,"y":2.0,"z":3.0},"virtualVertexMeta":{)"
      R"("vertexIndexRef":9,"boneInfoMetas":[{"boneRefPath":"a/b","boneWeight":0.5,)"
      R"("boneSpaceTransform":{"e00":1.0,"e01":0.0,"e02":0.0,"e03":5.0,"e10":0.0,"e11":1.0,)"
      R"("e12":0.0,"e13":6.0,"e20":0.0,"e21":0.0,"e22":1.0,"e23":7.0,"e30":0.0,"e31":0.0,)"
      R"("e32":0.0,"e33":1.0}}],"blendShapeOffsets":[4.0]}}]})";
  const auto body = BodyMetadata::FromJson(text);
  // Compares the whole text, so renaming, reordering or dropping a member fails here.
  EXPECT_EQ(body->ToJson(), text);
  EXPECT_EQ(body->ToString(), "( colorId:c, patternId:p, sizeGear:2, attachCount:1 )");
  const BoneInfoMetadata& bone = body->attacheMetas.at(0).virtualVertexMeta.boneInfoMetas.at(0);
  // The origin is moved to e03, e13 and e23, which shows that the translation sits in the fourth
  // column.
  EXPECT_EQ(MultiplyPoint(bone.boneSpaceTransform, {}), Vector3(5, 6, 7));
  EXPECT_THROW(BodyMetadata::FromJson(R"({"attacheMetas": 3})"), JsonError);

  // Members missing from the text take their defaults, among them six zero points, and the unknown
  // "more" is not written back.
  EXPECT_EQ(RobotBodyStructure::FromJson(R"({"attaches":[{"type":"qi"}],"more":1})")->ToJson(),
            R"({"attaches":[{"id":0,"type":"qi","bodyAngle":0.0,"isMirrorActive":false}],)"
            R"("bodyBlendShape":{"points":[0.0,0.0,0.0,0.0,0.0,0.0]},"colorId":"","patternId":"",)"
            R"("size":0,"seed":0})");
}

// The scale is added to the chosen point, and its neighbours take a shrinking share. In the last
// case 50 - 30 gives 20, the next points lose 24 and 18, and the first keeps its 50. In the third,
// 80 + 30 is held at 100 and nothing passes beyond it.
TEST(RobotBodyBlendShape, AChangeSpreadsUntilItIsSpent) {
  struct Case {
    std::vector<float> before;
    int index;
    float scale;
    std::vector<float> after;
  };
  const Case cases[]{
      {{0, 0, 0, 0, 0, 0}, 0, 50, {50, 40, 30, 22.5, 15, 5}},
      {{0, 0, 100, 0, 0, 0}, 2, 50, {30, 40, 100, 40, 30, 22.5}},
      {{0, 0, 0, 80, 0, 0}, 1, 50, {40, 50, 40, 100, 0, 0}},
      {{0, 0, 80, 0, 0, 0}, 4, 50, {0, 0, 100, 40, 50, 40}},
      {{50, 50, 50, 50, 50, 50}, 3, -30, {50, 32, 26, 20, 26, 32}},
  };
  for (const auto& [before, index, scale, after] : cases) {
    RobotBodyBlendShape shape{before};
    shape.SetScale(index, scale);
    EXPECT_THAT(shape.points, testing::Pointwise(testing::FloatNear(1e-4F), after));
  }
  // Two points are refused although index 0 lies within them.
  EXPECT_THROW(RobotBodyBlendShape{std::vector<float>(2)}.SetScale(0, 1), std::out_of_range);
}

using BodyFiles = Testing::EngineTest;

TEST_F(BodyFiles, AreNumberedFromTheFirstGapUpTo200) {
  using namespace BodyMetaDataReader;
  Testing::TempFolder data;
  DataFolder::Open(data.Path());
  for (int number = 1; number <= 200; ++number) {
    // Leaves 3 as the one free number, so the first save must fill it and the second finds all 200
    // taken.
    if (number != 3) data.Write(fmt::format("body{:03}.json", number), "{}");
  }
  EXPECT_EQ(Load("body003"), nullptr);
  EXPECT_EQ(SaveAutoNumber({.sizeGear = 4}, "body"), "body003");
  EXPECT_EQ(SaveAutoNumber({}, "body"), std::nullopt);
  // The name is accepted with its extension as well as without.
  EXPECT_EQ(Load("body003.json")->sizeGear, 4);
}

}  // namespace
}  // namespace Ovanta::Body::Metadata
