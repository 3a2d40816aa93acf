#pragma once
// The system-file reader as a fuzz target: any bytes go through the checking
// reader; what it accepts must write back and read again to the same bytes,
// and a small accepted system is loaded into a model the way a user's load
// would (the rebuild included).
#include <cstddef>
#include <cstdint>

int FuzzSystemFileReader(const uint8_t* data, size_t size);
