// The engine's messages and where they go.
#pragma once

#include <cstdio>

// Where the engine writes its messages; null means standard output. Set by
// each comparison run from its options.
extern std::FILE* engine_messages;

// Writes "\nError: can't open NAME".
void report_cant_open(const char* name);

// Writes "\nError: can't read NAME: REASON", REASON being the text of the
// errno value error.
void report_cant_read(const char* name, int error);

// Ends the comparison under way for want of memory: throws std::bad_alloc,
// which run_comparison turns into "\nError: Out of Memory" and a failed run.
// Called however an allocation of the engine fails.
[[noreturn]] void report_out_of_memory();

// Writes "\nError: Out of Memory".
void write_out_of_memory();
