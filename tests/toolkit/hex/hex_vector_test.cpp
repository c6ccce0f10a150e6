/*
 * Checks the order and size of the rings around a cell and that neighbours and rings agree with
 * the distance function.
 */
#include "toolkit/hex/hex_vector.h"

#include <gmock/gmock.h>

namespace BrumelToolkit::HexVector {
namespace {

TEST(HexVector, RingsRunClockwiseFromTheUpperLeft) {
  std::string cells;
  for (const HexVector cell : HexVector::kZero.SpiralRing(1)) cells += cell.ToString();
  EXPECT_EQ(cells, "(0,0)(-1,1)(0,1)(1,0)(0,-1)(-1,-1)(-1,0)");
  // Centre, first ring and second ring make 1 + 6 + 12 = 19 cells.
  EXPECT_EQ(HexVector::kZero.SpiralRing(2).size(), 19U);
}

TEST(HexVector, NeighboursAndRingsAgreeWithDistanceInEveryRow) {
  // The range takes in odd, even and negative rows.
  for (int row = -3; row <= 3; ++row) {
    const HexVector center(1, row);
    for (int dir = 0; dir < 6; ++dir) {
      EXPECT_EQ(HexVector::Distance(center, center.DirectionBy(HexDir(dir))), 1) << row;
    }
    for (const HexVector cell : center.Ring(3)) EXPECT_EQ(HexVector::Distance(center, cell), 3);
  }
}

}  // namespace
}  // namespace BrumelToolkit::HexVector
