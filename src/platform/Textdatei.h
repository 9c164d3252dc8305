#pragma once

// Reading a whole input file as text, by the program's rules for the files it reads.

#include <string>

// The largest input file read as text: a coordinate or polar file is a few kilobytes.
inline constexpr long long kMaxTextdatei = 16LL * 1024 * 1024;

// False with a German reason (beginning with the file name) in grund.
bool LeseTextdatei(const std::string& pfad, std::string& text, std::string& grund);
