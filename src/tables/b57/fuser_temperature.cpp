#include "lookup/tables.h"

namespace pacewell {
namespace {

struct CodeBlock {
  FuserSettingCode firstCode;
  FuserTemperature temperature;
};

// Fuser temperature by block of nine consecutive setting codes.
// Code 36 is the last of the block that starts at 28: 164.
// clang-format off
constexpr CodeBlock kBlocks[] = {
    // first code  temperature
    { 1,           185},
    {10,           180},
    {19,           174},
    {28,           164},
    {37,           152},
    {46,           144},
    {55,           190},  // the highest comes last
};
// clang-format on

// `second` of each block's first to ninth code. No function reads it.
constexpr int kSecondValues[] = {180, 170, 160, 150, 140, 130, 120, 110, 0};

FuserTemperatureTable makeTable() {
  FuserTemperatureTable table;
  for (const CodeBlock& block : kBlocks) {
    FuserSettingCode code = block.firstCode;
    for (const int second : kSecondValues) {
      table.emplace(code++, IntPair{block.temperature, second});
    }
  }
  return table;
}

}  // namespace

const FuserTemperatureTable fuserTemperatureTable_B57 = makeTable();

}  // namespace pacewell
