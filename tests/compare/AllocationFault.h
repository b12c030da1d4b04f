// Fails one allocation, for tests: once armed, the next malloc or realloc of
// at least a given size made on the arming thread returns null, as when
// memory has run out for anything that large. operator new and Qt's
// containers allocate through malloc and throw std::bad_alloc then; smaller
// requests, those of other threads and every later one succeed. The test
// program's own malloc, realloc and open stand in front of the C library's
// for this.
//
// Not available under AddressSanitizer, whose allocator replaces the C
// library's: Available() is false there and arming does nothing.
#pragma once

#include <cstddef>

namespace allocation_fault {

bool Available();
// Arms the fault for the next request of at least bytes (> 0) from the
// moment the file path is next opened (open(2)) on this thread: a
// comparison's first step is to open its files, and whatever is drawn
// before, while a dialog closes, takes no fault.
void ArmOnOpening(const char* path, std::size_t bytes);
// Disarms it, if it has not fired.
void Disarm();
// The size of the request that failed since the last ArmOnOpening, or 0.
std::size_t FailedRequest();

}  // namespace allocation_fault
