// The two data files are raw records of 32-bit little-endian signed integers.
#pragma once

// Reads up to `count` values from the start of the file at `path` into
// `values`. Returns how many values were read whole (a value cut short by the
// end of the file is not stored), or -1 when the file cannot be opened. Only
// a plain file is read; one that is there but cannot be read (a pipe, no
// permission) is reported to the player and counts as missing.
int readDataRecord(const char* path, int* values, int count);

// Writes exactly `count` values to the file at `path`, creating its folder
// when missing, through the kit's WriteDataFile: the file is always either
// the old record or the new one in full, even after a crash. A failure is
// told to the player in one line, and the game carries on with the record
// it holds.
void writeDataRecord(const char* path, const int* values, int count);

