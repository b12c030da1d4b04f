// Formatting into fixed character buffers, in the window system's manner.
//
// The formats are the window system's subset of printf: %s, %c, %d, %i, %u,
// %x, %X and %%, with the flags '-' (left-justify) and '0' (pad with zeros),
// a width and, for %s, a precision. The size prefix 'l' marks a 32-bit
// argument (DWORD or LONG); without it an integer argument is an int or
// unsigned int. Pass every integer argument as a 32-bit type: an argument of
// another width is outside the contract. A null %s argument prints "(null)".
//
// Every function here writes at most the buffer's size, the terminating NUL
// included: a text that would not fit is cut to fit, never written past the
// end. The result is the number of characters stored, NUL not counted.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <type_traits>

// Formats into buf, which holds size bytes (size > 0).
int wvsprintfn(char* buf, std::size_t size, const char* format, std::va_list args);
int wsprintfn(char* buf, std::size_t size, const char* format, ...);

// wsprintf into a character array: the array's own size bounds the text, so a
// call reads exactly as it would on the window system and can never overflow.
template <std::size_t N, typename... Args>
int wsprintf(char (&buf)[N], const char* format, Args... args) {
  static_assert(N > 0, "wsprintf needs room for the terminating NUL");
  static_assert(((!std::is_integral_v<Args> || sizeof(Args) <= 4) && ...),
                "wsprintf takes 32-bit integers (DWORD, LONG, int, UINT)");
  return wsprintfn(buf, N, format, args...);
}
