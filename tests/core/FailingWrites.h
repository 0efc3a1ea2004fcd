#pragma once

#include <atomic>
#include <string>

// One step of writing can be made to fail for the files whose path holds a given text, as a full, read-only or
// failing disk would fail it. FailingWrites.cpp stands in for the C library's own functions in this test program
// and otherwise passes every call straight to the kernel.
enum class Failing { None, Write, Sync, Replace };

extern std::atomic<Failing> failingStep;
extern std::string failingFile;
// The error the step fails with; 0 for the step's usual one: no space for a write, an I/O error for the others.
extern std::atomic<int> failingError;
