#pragma once

namespace fw::ToolUtils {

/// From a table of whole degrees, to five decimals. The fraction of a degree is dropped.
float HighPerformanceSin(float angle);
float HighPerformanceCos(float angle);

/// Within 0.2 % for positive numbers, and meaningless for negative ones.
float Sqrt(float number);

}  // namespace fw::ToolUtils
