#include "engine/render/gl/stream_buffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/fence.h"
#include "tests/support/window_test.h"

namespace Engine::Gl {
namespace {

using testing::ElementsAreArray;

class StreamBufferTest : public Testing::WindowTest {
 protected:
  StreamBufferTest() : WindowTest({20, 20}) {}

  /// What the buffer holds at `offset`, as the device sees it.
  std::vector<int> Read(std::size_t offset, std::size_t count) {
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(int));
    const auto* mapped = static_cast<const int*>(
        glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), bytes, GL_MAP_READ_BIT));
    EXPECT_NE(mapped, nullptr);
    std::vector<int> values(mapped, mapped + count);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return values;
  }

  std::size_t Write(const std::vector<int>& values) {
    return stream.Write(std::as_bytes(std::span(values)));
  }

  StreamBuffer stream{GL_ARRAY_BUFFER};
};

TEST_F(StreamBufferTest, WritesFollowEachOtherUntilARestartAndReuseTheStorage) {
  const std::vector first{1, 2, 3};
  const std::vector second{4, 5};
  const std::size_t at = Write(first);
  const std::size_t next = Write(second);
  EXPECT_EQ(next % 16, 0U);
  EXPECT_GE(next, at + sizeof(int) * first.size());
  EXPECT_THAT(Read(at, 3), ElementsAreArray(first));
  EXPECT_THAT(Read(next, 2), ElementsAreArray(second));

  const std::size_t capacity = stream.Capacity();
  for (int frame = 0; frame < 10; ++frame) {
    stream.Restart();
    EXPECT_EQ(Write(second), at);
    EXPECT_EQ(Write(first), next);
  }
  EXPECT_EQ(stream.Capacity(), capacity);
  EXPECT_THAT(Read(next, 3), ElementsAreArray(first));
}

TEST_F(StreamBufferTest, WhatDoesNotFitGoesToLargerStorage) {
  Write({7});
  const std::size_t capacity = stream.Capacity();
  std::vector<int> large(capacity / sizeof(int) + 1);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<int>(i);
  EXPECT_EQ(Write(large), 0U);
  EXPECT_GE(stream.Capacity(), 2 * capacity);
  EXPECT_THAT(Read(0, large.size()), ElementsAreArray(large));
  // The rest of the frame goes after it.
  EXPECT_GE(Write({8}), large.size() * sizeof(int));
}

TEST_F(StreamBufferTest, AFenceIsPassedOnceTheDeviceHasDrawnWhatCameBeforeIt) {
  Fence fence;
  EXPECT_TRUE(fence.Wait());
  Write({1, 2, 3});
  glClear(GL_COLOR_BUFFER_BIT);
  fence.Place();
  EXPECT_TRUE(fence.Wait());
  EXPECT_TRUE(fence.Wait());
}

}  // namespace
}  // namespace Engine::Gl
