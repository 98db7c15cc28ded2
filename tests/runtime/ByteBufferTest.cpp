/*
 * Checks that strings survive deflating and inflating, and that a stream cut short or swollen
 * beyond the limit is refused.
 */
#include <gtest/gtest.h>

#include "runtime/storage/ByteBuffer.h"

namespace pembrin {
namespace {

TEST(ByteBuffer, StringsSurviveDeflateAndAStreamCutAnywhereIsRefused) {
  ByteBuffer written;
  for (const char* text : {"u_4", "", "草坪"}) written.WriteString(text);
  // A string is its length in two bytes, high byte first, then its characters: 0, 3 leads "u_4",
  // and 0, 0 is the empty string.
  EXPECT_EQ(Bytes(written.Data().begin(), written.Data().begin() + 7), (Bytes{0, 3, 'u', '_', '4', 0, 0}));
  written.Deflate();

  ByteBuffer read(written.Data());
  ASSERT_TRUE(read.Inflate());
  for (const char* text : {"u_4", "", "草坪"}) EXPECT_EQ(read.ReadString(), text);
  // Nothing left to read is told apart from an empty string.
  EXPECT_EQ(read.ReadString(), std::nullopt);

  for (Bytes cut = written.Data(); !cut.empty();) {
    cut.pop_back();
    EXPECT_FALSE(ByteBuffer(cut).Inflate()) << cut.size();
  }
}

TEST(ByteBuffer, DataThatInflatesWithoutEndIsDamaged) {
  ByteBuffer bomb(Bytes(ByteBuffer::MostInflatedBytes * 2));
  bomb.Deflate();
  EXPECT_FALSE(bomb.Inflate());
  EXPECT_TRUE(bomb.Data().empty());
}

}  // namespace
}  // namespace pembrin
