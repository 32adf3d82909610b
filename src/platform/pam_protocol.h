#pragma once

// Frames exchanged with the PAM helper over its one socket: a type byte, a 32-bit big-endian
// payload length, the payload. Shared by the program and the helper; plain C++ only.

#include <cstddef>
#include <cstdint>

namespace kv::pam {

inline constexpr std::uint32_t maxPayload = 4096;
inline constexpr std::size_t headerSize = 5;

// Helper -> program.
inline constexpr char promptSecret = 'P'; // echo off; an answer or a cancel follows
inline constexpr char promptText = 'T';   // echo on; an answer or a cancel follows
inline constexpr char info = 'I';
inline constexpr char error = 'E';
inline constexpr char result = 'R'; // one byte: a Result

// Program -> helper.
inline constexpr char answer = 'A';
inline constexpr char cancel = 'C';

enum class Result : std::uint8_t { passed = 0, failed = 1, unavailable = 2 };

// File name of the helper, installed in the same folder as the program.
inline constexpr const char* helperName = "kestravond-password-pam";
// The PAM service the helper asks for.
inline constexpr const char* serviceName = "kestravond-password";

} // namespace kv::pam
